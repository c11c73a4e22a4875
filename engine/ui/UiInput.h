#pragma once
// Routes touches (or, on a device without touch, the mouse) to the UI once per frame:
// a finger that lands on a button presses it, and lifting it on the same button clicks it;
// a finger that moves more than `dragThreshold` pixels on a scroll view drags the view
// instead (and the button under it is not clicked). The game's own touch handling still
// reads every raw touch; it asks IsPointerOverUi to leave alone what the UI took.
#include <map>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace wd {

class Engine;
class Button;
class ScrollView;

class UiInput {
public:
    /// The pointer number the mouse uses.
    static constexpr int kMousePointer = -1;

    explicit UiInput(Engine& engine) : engine_(engine) {}

    /// Reads this frame's Input and delivers presses, drags and releases.
    void Update();

    /// Whether the finger (or kMousePointer) touched the UI at its last position this frame.
    bool IsPointerOverUi(int pointerId) const;

    /// Screen pixels a finger may wander before a press becomes a drag.
    float dragThreshold = 12.0f;

private:
    struct Pointer {
        Vec2 pressAt;
        Vec2 last;
        Ref<Button> button;
        Ref<ScrollView> scroll;
        bool dragging = false;
        bool overUi = false;
        bool seen = false;  // reported by Input this frame
    };

    void Handle(int id, Touch::Phase phase, Vec2 at);
    void Press(Pointer& p, Vec2 at);
    void Move(Pointer& p, Vec2 at);
    void Release(Pointer& p, Vec2 at, bool canceled);
    /// The button whose graphic (or a graphic below it) is under the point.
    Button* ButtonAt(Vec2 at, bool& overUi) const;

    Engine& engine_;
    std::map<int, Pointer> pointers_;
};

}  // namespace wd
