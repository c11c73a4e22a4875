#pragma once
// The game in a desktop window: the window opens where the player left it (or fitted to the
// display), plays in real time, holds still while unfocused or minimised, answers the keys
// and the wheel, and remembers its place when it closes.
#include <memory>
#include <string>

#include "app/Options.h"

namespace wd {
class Engine;
class GlContext;
class SaveFolder;
}  // namespace wd

namespace wd::app {

class DesktopWindow {
public:
    /// Opens the window (not yet drawing) with the game's icon from `assetDir`.
    DesktopWindow(const Options& options, const SaveFolder& save, const std::string& assetDir);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    GlContext& context() { return *context_; }

    /// Plays until the player closes the window or quits, `frames` frames ran (negative: no
    /// limit) or a stop signal came; returns the exit code. Remembers the window's place.
    int Run(Engine& engine, long long frames);

private:
    /// The file in the save folder that remembers where the window was.
    std::string placementFile_;
    std::unique_ptr<GlContext> context_;
};

}  // namespace wd::app
