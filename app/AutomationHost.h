#pragma once
// Connects the script runner to the running game: screenshots through the renderer, the
// main camera for object positions, UI buttons, the store and the flow animator.
#include <ostream>
#include <string>

#include "app/Options.h"
#include "app/ScriptRunner.h"

namespace wd::app {

ScriptHost MakeScriptHost(Engine& engine, const Options& options, std::ostream& out);

/// The flow animator's current state (the screen shown), "-" where there is none.
std::string FlowStateName(Engine& engine);

}  // namespace wd::app
