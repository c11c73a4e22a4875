#include "bench/support/GameWorld.h"

#include <stdlib.h>

#include <memory>
#include <stdexcept>

#include "app/Options.h"
#include "app/Services.h"
#include "content/Scenes.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/InstallRendering.h"
#include "engine/render/Renderer.h"
#include "game/control/ControlSequence.h"

namespace wd::bench {

namespace {

app::Options HeadlessOptions(const std::filesystem::path& saveDir, int width, int height) {
    app::Options options;
    options.saveDir = saveDir.string();
    options.headless = true;
    options.lang = "en";
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

}  // namespace

GameWorld::GameWorld(int screenWidth, int screenHeight) : saveFolder_(dir_.Path()) {
    // The app finds its assets beside its binary; the benchmarks use the build's copy.
    ::setenv("WD_ASSETS", WD_ASSET_DIR, 0);
    app::RegisterServices(engine_, HeadlessOptions(dir_.Path(), screenWidth, screenHeight), saveFolder_);
    // The log still goes to debug.log; the console is kept for the benchmark tables.
    engine_.services().Find<DebugLog>()->SetEchoToStderr(false);
    InstallPhysics(engine_);
    InstallAnimation(engine_);
    content::RegisterScenes(engine_);
}

Renderer& GameWorld::InstallRenderer() {
    Renderer& renderer = InstallRendering(engine_, std::make_unique<Renderer>(), nullptr);
    content::LoadFonts(engine_, renderer);
    return renderer;
}

game::ControlSequence& GameWorld::StartPlayField() {
    engine_.StartScene(content::kPlaySceneName);
    engine_.RunFixedFrame();
    SceneObject* hubObject = engine_.Find("ControlSequence", true);
    auto* hub = hubObject ? hubObject->GetComponent<game::ControlSequence>() : nullptr;
    if (!hub) throw std::runtime_error("the play scene has no ControlSequence");
    return *hub;
}

void GameWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFixedFrame();
}

}  // namespace wd::bench
