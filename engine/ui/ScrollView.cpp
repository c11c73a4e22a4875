/*
 * Scrolls by moving the content's anchored position, the only place the scroll position is kept;
 * Measure derives everything else from the two rects at each call. Drags, glides and direct sets
 * all go through MoveContent, which clamps, and Notify follows only if something moved. Drag adds
 * up its moves, Tick turns them into a speed, and after EndDrag Tick spends that speed.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace wd {

bool ScrollView::Measure(float& scrollable, float& contentBottom, float& viewportBottom) const {
    const RectTransform* view = viewport_.Get();
    const RectTransform* content = content_.Get();
    if (!view || !content) return false;
    const Rect v = view->rect();
    const Rect c = content->rect();
    contentBottom = content->transform().localPosition().y + c.y;
    viewportBottom = v.y;
    scrollable = c.height - v.height;
    return true;
}

float ScrollView::verticalNormalizedPosition() const {
    float scrollable = 0, contentBottom = 0, viewportBottom = 0;
    if (!Measure(scrollable, contentBottom, viewportBottom) || scrollable <= 0) return 1.0f;
    // With a viewport bottom of -300 and 400 to scroll, a content bottom at -700 gives 1 and one
    // at -300 gives 0.
    return Clamp01((viewportBottom - contentBottom) / scrollable);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    velocity_ = 0;
    float scrollable = 0, contentBottom = 0, viewportBottom = 0;
    if (!Measure(scrollable, contentBottom, viewportBottom) || scrollable <= 0) return;
    const float target = viewportBottom - Clamp01(value) * scrollable;
    if (MoveContent(target - contentBottom) != 0) Notify();
}

float ScrollView::MoveContent(float dy) {
    float scrollable = 0, contentBottom = 0, viewportBottom = 0;
    if (!Measure(scrollable, contentBottom, viewportBottom) || scrollable <= 0) return 0;
    // The content's bottom stays between the viewport's bottom (showing the end) and
    // `scrollable` below it (showing the top).
    const float lowest = viewportBottom - scrollable;
    // The clamp also pulls content back that a resize left outside the ends, whatever the sign of
    // `dy`.
    const float moved = Clamp(contentBottom + dy, lowest, viewportBottom) - contentBottom;
    if (moved == 0) return 0;
    RectTransform& content = *content_;
    content.SetAnchoredPosition(content.anchoredPosition() + Vec2{0, moved});
    return moved;
}

void ScrollView::Notify() {
    const float position = verticalNormalizedPosition();
    // A listener may destroy this view or add listeners, so the loop runs over a copy and stops
    // once the Ref is empty.
    const Ref<ScrollView> self(this);
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        listener(position);
        if (!self) return;
    }
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = 0;
    dragMoved_ = 0;
}

void ScrollView::Drag(Vec2 screenDelta) {
    if (!dragging_) return;
    const Canvas* canvas = object().GetComponentInParent<Canvas>();
    // At a scale factor of 2, a 10 pixel drag moves the content 5 units.
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    const float moved = MoveContent(screenDelta.y / pixelsPerUnit);
    dragMoved_ += moved;
    if (moved != 0) Notify();
}

void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::Tick() {
    const float dt = engine().time().unscaledDeltaTime();
    if (dragging_) {
        // The glide keeps the speed of the last frames of the drag, smoothed.
        if (dt > 0) velocity_ = Lerp(velocity_, dragMoved_ / dt, 0.5f);
        // Each tick counts only its own moves, so a finger held still halves the speed every tick
        // and a late release hardly glides.
        dragMoved_ = 0;
        return;
    }
    // The decay alone would never reach zero; below 1 unit per second the glide ends.
    if (!inertia || std::fabs(velocity_) < 1.0f || dt <= 0) {
        velocity_ = 0;
        return;
    }
    const float moved = MoveContent(velocity_ * dt);
    if (moved == 0) {
        velocity_ = 0;  // an end was reached
        return;
    }
    // Raising to `dt` makes the slowdown independent of frame rate: two half-second ticks leave
    // the same share as one of a second.
    velocity_ *= std::pow(decelerationRate, dt);
    Notify();
}

void ScrollView::OnHidden() {
    dragging_ = false;
    velocity_ = 0;
}

}  // namespace wd
