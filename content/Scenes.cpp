#include "content/Scenes.h"

#include "content/BootScene.h"
#include "content/CollectionLayers.h"
#include "content/DialogTemplates.h"
#include "content/EffectTemplates.h"
#include "content/GameAssets.h"
#include "content/PlayGroundScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace wd::content {

namespace {

/// Every scene's point queries pick what is drawn in front: its first step says so.
SceneLoader::Builder WithDrawOrderPicking(SceneLoader::Builder build) {
    return [build = std::move(build)](Scene& scene) {
        scene.System<PhysicsWorld>().SetDrawOrderResolver(DrawOrderOf);
        build(scene);
    };
}

}  // namespace

void RegisterScenes(Engine& engine) {
    // Back to front. Creatures walk on "Field", balloons drift above them and effects above
    // both; the play field's own canvas comes next, then the collection screen (its list, the
    // creatures over the cells, the panels and their creatures, its sparkles), the dialogs,
    // and the full-screen video on top of everything.
    SortingLayers::Of(engine).SetLayers(
        {"Background", "Default", "Field", "Balloon", kEffectLayer, "Front", "UI", kCollectionLayer,
         kCollectionObjLayer, kCollectionPanelLayer, kCollectionPanelObjLayer,
         kCollectionEffectLayer, DialogTemplates::kDialogLayer, "Overlay"});
    engine.scenes().Register(kBootSceneName, WithDrawOrderPicking(BuildBoot));
    engine.scenes().RegisterInSteps(kPlaySceneName, [] {
        SceneLoader::Steps steps = PlayGroundSteps();
        steps.front() = WithDrawOrderPicking(std::move(steps.front()));
        return steps;
    });
}

void LoadFonts(Engine& engine, Renderer& renderer) {
    GameAssets& assets = AssetsOf(engine);
    renderer.LoadFont(kFontRegular, assets.PathOf("fonts/Mplus1-Regular.otf"));
    renderer.LoadFont(kFontBold, assets.PathOf("fonts/Mplus1-Bold.otf"));
}

}  // namespace wd::content
