#pragma once
// The screen the engine draws on: the app's Screen service, or the default phone-shaped
// screen when none is registered (unit tests).
#include "engine/platform/Screen.h"

namespace wd {

class Engine;

Screen ScreenOf(const Engine& engine);

}  // namespace wd
