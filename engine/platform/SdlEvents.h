#pragma once
// Turns SDL's window, touch and mouse events into the engine's input state and screen size.
// Touch fingers get small numbers (the lowest free one, as phones number them); the mouse
// events SDL synthesises from touches are dropped, so a touch is never seen twice. The Shift
// key's state goes to the input as the modifier that adds the mouse's mirrored finger.
#include "engine/platform/FingerNumbers.h"

namespace wd {

class Input;
struct Screen;

class SdlEvents {
public:
    /// Handles every pending event; false once the player closed the window.
    bool Pump(Input& input, Screen& screen);
    /// Whether the machine has a touch screen.
    static bool TouchDevicePresent();

private:
    FingerNumbers fingers_;
};

}  // namespace wd
