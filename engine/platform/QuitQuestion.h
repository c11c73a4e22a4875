#pragma once
// The desktop's own "quit the game?" question, asked when the player presses Escape on the
// title screen (a phone's back key leaves the app there; a desktop asks first).
struct SDL_Window;

namespace wd {

class QuitQuestion {
public:
    /// Asks in the player's language over `window`; true when they chose to quit. Where no
    /// dialog can be shown, the answer is no: a key press alone never ends the game.
    static bool Ask(SDL_Window* window, bool japanese);
};

}  // namespace wd
