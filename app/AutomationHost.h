#pragma once
// Connects the script runner to the running game: screenshots through the renderer, the
// main camera for object positions, UI buttons, the store and the flow animator.
#include <ostream>

#include "app/Options.h"
#include "app/ScriptRunner.h"

namespace wd::app {

ScriptHost MakeScriptHost(Engine& engine, const Options& options, std::ostream& out);

}  // namespace wd::app
