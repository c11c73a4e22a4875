#include "bench/support/GameWorld.h"

#include <stdexcept>

#include "app/Options.h"
#include "app/Services.h"
#include "content/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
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

GameWorld::GameWorld(int screenWidth, int screenHeight, const std::filesystem::path& saveDir)
    : saveFolder_(saveDir.empty() ? dir_.Path() : saveDir) {
    // The app finds its assets beside its binary; the benchmarks use the build's copy.
    app::SetUpEngine(engine_, HeadlessOptions(saveFolder_.Path(), screenWidth, screenHeight),
                     saveFolder_, WD_ASSET_DIR);
    // The log still goes to debug.log; the console is kept for the benchmark tables.
    engine_.services().Find<DebugLog>()->SetEchoToStderr(false);
}

Renderer& GameWorld::InstallRenderer() { return app::InstallDrawing(engine_, nullptr); }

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
