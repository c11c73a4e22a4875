#pragma once
// The one way the game's engine is put together, for the window, the browser, the headless
// runner, the benchmarks and the tests that play the whole game: the program-wide services
// (the save folder's store, log and analytics, input, screen, language, sound, the assets),
// physics, animation and the game's scenes; drawing once a GL context is current.
#include <functional>
#include <string>

#include "app/Options.h"

namespace wd {
class Engine;
class GlContext;
class Renderer;
class SaveFolder;
}  // namespace wd

namespace wd::app {

/// Seeds the generator when the options ask, registers every service, installs input,
/// physics and animation and registers the game's scenes; starts none. `saveFolder` must
/// outlive the engine. Throws start-up errors (an unwritable save folder, unreadable assets
/// in `assetFolder`) with the path. Given `lateFilesArrived`, `assetFolder` holds only some of
/// the files at first (a browser page still fetching the rest): the game waits for the others
/// until it says they are in (AssetArrival).
void SetUpEngine(Engine& engine, const Options& options, const SaveFolder& saveFolder,
                 const std::string& assetFolder, std::function<bool()> lateFilesArrived = nullptr);

/// Drawing and the game's fonts, into `window`'s context or, with none, the current one.
Renderer& InstallDrawing(Engine& engine, GlContext* window);

}  // namespace wd::app
