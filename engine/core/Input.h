#pragma once
// The input state the game reads each frame: touches with finger numbers and phases, and
// the mouse on a device without touch. The platform (SDL events, or a script when
// headless) queues raw events; at the start of each frame they become this frame's state.
#include <deque>
#include <vector>

#include "engine/core/Math.h"

namespace wd {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled, Max };
    int fingerId = 0;
    Phase phase = Phase::Began;
    /// Screen pixels, origin bottom-left.
    Vec2 position;
    Vec2 deltaPosition;
};

class Input {
public:
    /// Whether the device reports touch support (headless runs do).
    bool touchSupported() const { return touchSupported_; }
    void SetTouchSupported(bool value) { touchSupported_ = value; }

    /// This frame's touches, one per finger down (or lifted this frame).
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    /// The mouse: position in screen pixels (origin bottom-left) and the left button.
    Vec2 mousePosition() const { return mousePosition_; }
    bool GetMouseButtonDown() const { return mouseDown_; }
    bool GetMouseButton() const { return mouseHeld_; }
    bool GetMouseButtonUp() const { return mouseUp_; }
    /// Whether the modifier key that turns one mouse button into two mirrored fingers is
    /// held (Shift on a desktop; set by the platform, or by a script when headless).
    bool modifierHeld() const { return modifierHeld_; }
    void SetModifierHeld(bool held) { modifierHeld_ = held; }

    // Raw events, queued by the platform or a script between frames.
    void QueueTouch(int fingerId, Touch::Phase phase, Vec2 position);
    void QueueMouseMove(Vec2 position);
    void QueueMouseButton(bool down, Vec2 position);

    /// Turns the queued events into this frame's state. Each finger changes phase at most
    /// once a frame: a finger that goes down and up between two frames is seen as Began in
    /// one frame and Ended in the next, so no press is lost.
    void BeginFrame();

private:
    struct RawTouch {
        int fingerId;
        Touch::Phase phase;
        Vec2 position;
    };
    struct RawMouse {
        bool button;  // a button event (else a move)
        bool down;
        Vec2 position;
    };
    bool touchSupported_ = false;
    std::vector<Touch> touches_;
    std::deque<RawTouch> queuedTouches_;
    std::deque<RawMouse> queuedMouse_;
    Vec2 mousePosition_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    bool modifierHeld_ = false;
};

}  // namespace wd
