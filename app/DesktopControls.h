#pragma once
// What a desktop player's keyboard and wheel do: Escape goes back the way the screen's own
// buttons do, the wheel scrolls the list under the pointer. Both act through the game's UI,
// never around it, so a key does exactly what a tap on the matching button does.
#include <functional>

#include "engine/core/Math.h"

namespace wd {
class Engine;
}

namespace wd::app {

/// Escape: presses the visible button that closes the top dialog or panel or goes back one
/// screen (a video's Close, No, OK, the background around a collection panel, the credits'
/// close button, Back); on the title it asks whether to quit (`askQuit` shows the question,
/// true for quit). False when the player chose to quit.
bool GoBack(Engine& engine, const std::function<bool()>& askQuit);

/// Scrolls the scroll view under the pointer (screen pixels) by wheel notches (positive:
/// towards the top); nothing where the pointer is over no list, or over what covers one.
void ScrollLists(Engine& engine, float notches, Vec2 pointer);

}  // namespace wd::app
