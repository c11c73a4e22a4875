#include "content/Scenes.h"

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

/// Every scene's point queries pick what is drawn in front.
SceneLoader::Builder WithDrawOrderPicking(void (*build)(Scene&)) {
    return [build](Scene& scene) {
        scene.System<PhysicsWorld>().SetDrawOrderResolver(DrawOrderOf);
        build(scene);
    };
}

}  // namespace

void RegisterScenes(Engine& engine) {
    // Back to front. Creatures walk on "Field", balloons drift above them, the screens'
    // canvases and the collection's creatures above those, dialogs and the video on top.
    SortingLayers::Of(engine).SetLayers(
        {"Background", "Default", "Field", "Balloon", "Front", "UI", "Collection", "CollectionFront", "Dialog",
         "Overlay"});
    engine.scenes().Register(kPlaySceneName, WithDrawOrderPicking(BuildPlayGround));
}

void LoadFonts(Engine& engine, Renderer& renderer) {
    GameAssets& assets = AssetsOf(engine);
    renderer.LoadFont(kFontRegular, assets.PathOf("fonts/Mplus1-Regular.otf"));
    renderer.LoadFont(kFontBold, assets.PathOf("fonts/Mplus1-Bold.otf"));
}

}  // namespace wd::content
