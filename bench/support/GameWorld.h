#pragma once
// The game's engine as the app sets it up headless (app::SetUpEngine), on a fresh save
// folder and the build's assets. Drawing is added only when a benchmark asks for it (that
// needs a current GL context).
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/SaveFolder.h"
#include "tests/support/TempFolder.h"

namespace wd {
class Renderer;
}

namespace wd::game {
class ControlSequence;
}

namespace wd::bench {

class GameWorld {
public:
    /// Screen size in pixels (the game's canvas is 1080 x 1920); the save in `saveDir`, which
    /// outlives the world, or else in a temporary folder of its own.
    explicit GameWorld(int screenWidth = 1080, int screenHeight = 1920,
                       const std::filesystem::path& saveDir = {});

    Engine& engine() { return engine_; }
    const std::filesystem::path& saveDir() const { return saveFolder_.Path(); }

    /// A headless renderer drawing nothing by itself (the benchmark asks for frames).
    Renderer& InstallRenderer();
    /// Starts "PlayGround" as `--skip-boot` does and runs its first frame; returns the hub.
    /// Throws std::runtime_error when the scene has no hub.
    game::ControlSequence& StartPlayField();
    /// Runs `n` frames of 1/60 s.
    void Frames(int n);

private:
    test::TempFolder dir_;
    SaveFolder saveFolder_;
    Engine engine_;
};

}  // namespace wd::bench
