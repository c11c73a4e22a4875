#include "app/GameApp.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::app {

int RunGame(const Options& options) {
    Engine engine;
    if (options.seedGiven) engine.random().Seed(options.seed);
    engine.scenes().Register("Empty", [](Scene&) {});
    engine.StartScene("Empty");
    long long frames = options.frames < 0 ? 60 : options.frames;
    for (long long i = 0; i < frames; ++i) engine.RunFixedFrame();
    return 0;
}

}  // namespace wd::app
