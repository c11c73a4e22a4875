#pragma once
// What a desktop player's keyboard and wheel do: Escape goes back the way the screen's own
// buttons do, the wheel scrolls the list on show. Both act through the game's UI, never
// around it, so a key does exactly what a tap on the matching button does.
#include <functional>

namespace wd {
class Engine;
}

namespace wd::app {

/// Escape: presses the visible button that closes the top dialog or panel or goes back one
/// screen (a video's Close, No, OK, the background around a collection panel, the credits'
/// close button, Back); on the title it asks whether to quit (`askQuit` shows the question,
/// true for quit). False when the player chose to quit.
bool GoBack(Engine& engine, const std::function<bool()>& askQuit);

/// Scrolls the first scroll view on show by wheel notches (positive: towards the top).
void ScrollLists(Engine& engine, float notches);

}  // namespace wd::app
