#pragma once
// The mouse's left button and pointer as the engine's input takes them: the mouse where the
// game reads the mouse, and where it reads touches (a touch screen) one more finger, numbered
// with the others, so that a laptop's touch pad or a mouse beside a touch screen still plays.
// The desktop's window and the browser's page both feed it.
#include <cstdint>

#include "engine/core/Math.h"

namespace wd {

class FingerNumbers;
class Input;

class MousePointer {
public:
    /// The left button went down or up at `at` (screen pixels, origin bottom-left).
    void Button(Input& input, FingerNumbers& fingers, bool down, Vec2 at);
    /// The pointer moved to `at`.
    void Move(Input& input, FingerNumbers& fingers, Vec2 at);

    /// The left button as last seen, and where the pointer was.
    bool held() const { return held_; }
    Vec2 at() const { return at_; }

private:
    /// The mouse's key among the platforms' finger ids, none of which is negative.
    static constexpr std::int64_t kFingerId = -1;

    bool held_ = false;
    Vec2 at_;
};

}  // namespace wd
