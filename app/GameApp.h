#pragma once
#include "app/Options.h"

namespace wd::app {

/// Sets up the engine and its services, starts the first scene and runs the frame loop
/// (windowed, headless for N frames, or driven by a script). Returns the exit code.
int RunGame(const Options& options);

}  // namespace wd::app
