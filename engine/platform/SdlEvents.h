#pragma once
// Turns SDL's window, touch and mouse events into the engine's input state and screen size.
// Touch fingers get small numbers (the lowest free one, as phones number them); the mouse
// events SDL synthesises from touches are dropped, so a touch is never seen twice. Where the
// game reads touches (a touch screen), the mouse's own button is one more finger. The Shift
// key's state goes to the input as the modifier that adds the mouse's mirrored finger. Mouse
// positions arrive in window points and are turned into drawable pixels (HiDPI screens).
// What the desktop asks beyond touches (keys, the wheel, focus) is kept for the window loop.
#include "engine/core/Math.h"
#include "engine/platform/FingerNumbers.h"
#include "engine/platform/MousePointer.h"

struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

namespace wd {

class Input;
struct Screen;

class SdlEvents {
public:
    /// What the player asked of the desktop since the last Pump.
    struct Requests {
        int back = 0;              // Escape presses
        int toggleFullscreen = 0;  // F11 or Alt+Enter presses
        float wheel = 0;           // wheel notches, positive away from the player (scroll up)
        bool redraw = false;       // the window's picture was lost (uncovered, resized)
    };

    /// Handles every pending event; false once the player closed the window.
    bool Pump(Input& input, Screen& screen);
    const Requests& requests() const { return requests_; }
    /// Unfocused or minimised: the game holds still until the player comes back, and the
    /// screen saver may come meanwhile.
    bool paused() const { return !focused_ || minimised_; }
    /// Where the pointer was last seen, in screen pixels (origin bottom-left).
    Vec2 pointer() const { return mouse_.at(); }
    /// Minimised (or hidden): nothing is seen, so nothing is drawn.
    bool minimised() const { return minimised_; }
    /// Sleeps until an event arrives or `milliseconds` pass: a paused loop does not spin.
    static void WaitForEvent(int milliseconds);
    /// A mouse position in window points (origin top-left) as a screen pixel (origin
    /// bottom-left): on a HiDPI screen the drawable has more pixels than the window has points.
    static Vec2 PointToPixel(int x, int y, int windowWidth, int windowHeight, const Screen& screen);
    /// Whether the machine has a touch screen.
    static bool TouchDevicePresent();

private:
    void WindowEvent(const SDL_WindowEvent& e, Screen& screen);
    /// Notes what the key asks of the window; true when it asks to close it.
    bool KeyDown(const SDL_KeyboardEvent& e);

    FingerNumbers fingers_;
    Requests requests_;
    MousePointer mouse_;
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace wd
