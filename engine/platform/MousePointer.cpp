/*
 * Routes the mouse either to mouse events or, where touch is supported, to one finger that lives
 * from press to release.
 */
#include "engine/platform/MousePointer.h"

#include "engine/core/Input.h"
#include "engine/platform/FingerNumbers.h"

namespace wd {

void MousePointer::Button(Input& input, FingerNumbers& fingers, bool down, Vec2 at) {
    held_ = down;
    at_ = at;
    if (!input.touchSupported()) {
        input.QueueMouseButton(down, at);
        return;
    }
    if (down) {
        input.QueueTouch(fingers.Take(kFingerId), Touch::Phase::Began, at);
        return;
    }
    // Looked up before Release, which forgets the number.
    const int n = fingers.Find(kFingerId);
    if (n >= 0) input.QueueTouch(n, Touch::Phase::Ended, at);
    fingers.Release(kFingerId);
}

void MousePointer::Move(Input& input, FingerNumbers& fingers, Vec2 at) {
    at_ = at;
    if (!input.touchSupported()) {
        input.QueueMouseMove(at);
        return;
    }
    // Without a press there is no number, so hovering queues nothing.
    const int n = fingers.Find(kFingerId);
    if (n >= 0) input.QueueTouch(n, Touch::Phase::Moved, at);
}

}  // namespace wd
