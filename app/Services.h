#pragma once
// The program-wide services the game runs on, registered with the engine at start-up: the
// save folder's store, log and analytics, input, screen, language, sound and the assets.
#include <memory>

#include "app/Options.h"

namespace wd {
class Engine;
class SaveFolder;
}

namespace wd::app {

/// Registers every service; `saveFolder` must outlive the engine. Throws start-up errors
/// (an unwritable save folder, unreadable assets) with the path.
void RegisterServices(Engine& engine, const Options& options, const SaveFolder& saveFolder);

}  // namespace wd::app
