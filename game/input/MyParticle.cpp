/*
 * Puts effect copies into the scene. AddParticle does the placing for all of them: the enum's
 * number picks the template, and the caller gets the copy or null. The liquid and star variants
 * build on that result, one setting the copy's pattern, the other its lifetime. The reset variant
 * collects a pattern and a folder from the control sequence and ends in the liquid one.
 */
#include "game/input/MyParticle.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"

namespace wd::game {

SceneObject* MyParticle::AddParticle(SceneObject& targetObj, ParticleType particleType) {
    const auto at = static_cast<size_t>(particleType);
    // The bound also turns Max away: with one template per type the array has 3 entries, and Max
    // is 3.
    if (at >= objArray.size() || !objArray[at]) return nullptr;
    // Effect templates are authored unturned, so the copy keeps the template's rotation.
    SceneObject& effect = scene().Instantiate(*objArray[at], targetObj.transform().position());
    effect.transform().SetParent(targetObj.transform().parent(), true);
    return &effect;
}

SceneObject* MyParticle::AddLiquidParticle(SceneObject& targetObj,
                                           std::shared_ptr<Texture> texture) {
    SceneObject* splash = AddParticle(targetObj, ParticleType::Liquid);
    SpriteRenderer* renderer = splash ? splash->GetComponent<SpriteRenderer>() : nullptr;
    // Without a shared material the renderer copies the Renderer's; a run without one
    // (no GL at all) shows no pattern rather than failing.
    if (renderer && (renderer->sharedMaterial() || engine().services().Find<Renderer>())) {
        Material& material = renderer->material();
        material.SetTexture("_PatternTex", std::move(texture));
        material.SetInt("_Dir", 0);
    }
    return splash;
}

SceneObject* MyParticle::AddStarParticle(SceneObject& targetObj, ParticleType particleType) {
    SceneObject* star = AddParticle(targetObj, particleType);
    if (star) scene().Destroy(*star, kStarSeconds);
    return star;
}

void MyParticle::AddLiquidParticleFromReset() {
    ControlSequence* hub = controlSequence.Get();
    // No hub or catalogue means no splash, while a missing cell, folder or pattern below only
    // leaves the texture null.
    if (!hub || !hub->csvData) return;
    std::shared_ptr<Texture> texture;
    const std::shared_ptr<const CSVCell> cell = hub->csvData->defaultNeko();
    const FolderControl* cats = hub->GetFolder(FolderControl::FolderType::Neko);
    if (cell && cats && cell->pattern >= 0 &&
        cell->pattern < static_cast<int>(cats->textureArray.size()))
        texture = cats->textureArray[static_cast<size_t>(cell->pattern)];
    FolderControl* parking = hub->removeTemporaryFolder();
    SceneObject& anchor = scene().CreateObject("ResetSplash");
    // The splash takes over its target's parent, so the anchor has to be in the folder first;
    // afterwards the anchor can go, as the splash is not its child.
    if (parking) anchor.transform().SetParent(&parking->transform(), true);
    AddLiquidParticle(anchor, std::move(texture));
    scene().Destroy(anchor);
}

}  // namespace wd::game
