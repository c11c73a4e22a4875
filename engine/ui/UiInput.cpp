/*
 * Turns each frame's touches or mouse state into button presses, clicks and scroll drags. Update
 * feeds every pointer through Handle, which keeps one record per id from press to release. Press
 * decides which button and scroll view the pointer holds, Move may hand it from the button to the
 * scroll view, and Release clicks or ends the drag. IsPointerOverUi answers from the same records,
 * so it reflects the latest Update.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRaycast.h"

namespace wd {

void UiInput::Update() {
    const Input* input = engine_.services().Find<Input>();
    if (!input) return;
    for (auto& [id, p] : pointers_) p.seen = false;
    if (input->touchSupported()) {
        for (const Touch& t : input->touches()) Handle(t.fingerId, t.phase, t.position);
    } else {
        const Vec2 at = input->mousePosition();
        if (input->GetMouseButtonDown()) {
            Handle(kMousePointer, Touch::Phase::Began, at);
        } else if (input->GetMouseButton()) {
            Handle(kMousePointer, Touch::Phase::Moved, at);
        }
        // Tested apart from the branches above, so a button pressed and let go within one frame
        // still gives Began and then Ended, a full click.
        if (input->GetMouseButtonUp()) Handle(kMousePointer, Touch::Phase::Ended, at);
    }
    // Fingers lifted last frame are forgotten now; the frame they ended in still saw them.
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = it->second.seen ? std::next(it) : pointers_.erase(it);
}

bool UiInput::IsPointerOverUi(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUi;
}

void UiInput::Handle(int id, Touch::Phase phase, Vec2 at) {
    Pointer& p = pointers_[id];
    p.seen = true;
    switch (phase) {
        case Touch::Phase::Began:
            Press(p, at);
            break;
        case Touch::Phase::Moved:
        case Touch::Phase::Stationary:
            Move(p, at);
            break;
        case Touch::Phase::Ended:
            Release(p, at, false);
            break;
        case Touch::Phase::Canceled:
            Release(p, at, true);
            break;
        case Touch::Phase::Max:
            break;
    }
}

Button* UiInput::ButtonAt(Vec2 at, bool& overUi) const {
    Graphic* hit = RaycastUi(engine_, at);
    overUi = hit != nullptr;
    return hit ? hit->object().GetComponentInParent<Button>() : nullptr;
}

void UiInput::Press(Pointer& p, Vec2 at) {
    // Replaces the whole record, so nothing of an earlier press under this id survives. The final
    // true repeats the seen mark set in Handle; without it Update would erase the new pointer at
    // once.
    p = Pointer{at, at, nullptr, nullptr, false, false, true};
    Graphic* hit = RaycastUi(engine_, at);
    p.overUi = hit != nullptr;
    if (!hit) return;
    Button* button = hit->object().GetComponentInParent<Button>();
    if (button && button->interactable() && button->IsActiveAndEnabled()) {
        p.button = button;
        button->SetPressed(true);
    }
    // Looked up even when a button was taken: the pointer holds both until it either lifts or
    // travels far enough to drag.
    ScrollView* scroll = hit->object().GetComponentInParent<ScrollView>();
    if (scroll && scroll->IsActiveAndEnabled()) p.scroll = scroll;
}

void UiInput::Move(Pointer& p, Vec2 at) {
    bool overUi = false;
    Button* under = ButtonAt(at, overUi);
    p.overUi = overUi;
    // Once begun, a drag stays one even if the finger returns to its start. Dropping the button
    // here is what keeps the later release from clicking it.
    if (!p.dragging && p.scroll && Vec2::Distance(at, p.pressAt) > dragThreshold) {
        p.dragging = true;
        if (p.button) p.button->SetPressed(false);
        p.button.Reset();
        p.scroll->BeginDrag();
        // Makes the first drag step cover the whole way from the press. Pressed at y 100 and now
        // at 115 with a threshold of 12, the view gets 15, not just the last frame's part.
        p.last = p.pressAt;
    }
    if (p.dragging && p.scroll) p.scroll->Drag(at - p.last);
    // The press shows only while the finger is on its button.
    if (p.button) p.button->SetPressed(under == p.button.Get());
    p.last = at;
}

void UiInput::Release(Pointer& p, Vec2 at, bool canceled) {
    bool overUi = false;
    Button* under = ButtonAt(at, overUi);
    // A drag that ends outside the UI still counts as over it, so this must be read before
    // dragging is cleared below.
    p.overUi = overUi || p.dragging;
    if (p.dragging && p.scroll) p.scroll->EndDrag();
    if (Button* pressed = p.button.Get()) {
        pressed->SetPressed(false);
        if (!canceled && under == pressed) pressed->Click();
    }
    p.button.Reset();
    p.scroll.Reset();
    p.dragging = false;
}

}  // namespace wd
