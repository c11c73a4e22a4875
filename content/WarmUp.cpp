#include "content/WarmUp.h"

#include "content/FolderTextures.h"
#include "content/GameAssets.h"
#include "content/ScreenLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureWarmer.h"

namespace wd::content {

void DecodeFirstFrameAhead(Engine& engine) {
    if (!engine.services().Find<Renderer>()) return;
    GameAssets& assets = AssetsOf(engine);
    BackgroundPicture(engine)->GetTexture().DecodeAhead();
    for (const char* name : {"shadow", "neko_stand_down_0", "ribbon", "ui_panel"}) {
        const Sprite& sprite = assets.SpriteNamed(name);
        sprite.GetTexture().DecodeAhead();
        if (sprite.Mask()) sprite.Mask()->DecodeAhead();
    }
}

void AddPlayFieldWarmer(Scene& scene, int startAfterFrames) {
    Engine& engine = scene.engine();
    Renderer* renderer = engine.services().Find<Renderer>();
    if (!renderer) return;
    GameAssets& assets = AssetsOf(engine);
    TextureWarmer& warmer = scene.CreateObject("TextureWarmer").AddComponent<TextureWarmer>();
    warmer.startAfterFrames = startAfterFrames;
    // What the first screen shows comes first.
    if (auto opaque = OpaqueMaterial(engine)) warmer.Add(*BackgroundPicture(engine), opaque.get());
    const Material creature = renderer->shaders().CreatureMaterial();
    for (const Sprite* sprite : assets.OneSpritePerSheet())
        warmer.Add(*sprite, sprite->Mask() != nullptr ? &creature : nullptr);
    // Each pattern once on a cat: decoded, and copied into the creatures' pattern atlas.
    const Sprite& cat = assets.SpriteNamed("neko_stand_down_0");
    for (auto patterns : {NekoPatterns(assets), OtherAnimalPatterns(assets)}) {
        for (const auto& pattern : patterns) {
            Material coat = creature;
            coat.SetTexture("_PatternTex", pattern);
            warmer.Add(cat, &coat);
        }
    }
}

}  // namespace wd::content
