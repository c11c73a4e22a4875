#pragma once
// A vertical scroll view: a content rect moved up and down inside a viewport rect (give the
// viewport a RectMask2D to clip what lies outside). The position is normalised: 1 shows
// the top of the content, 0 the bottom. Drags move the content with the finger; let go, it
// glides on and slows down; it never leaves the ends. Every change of the position calls
// the listeners with the new value.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace wd {

class ScrollView : public Component {
public:
    using Listener = std::function<void(float normalizedPosition)>;

    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    /// The content must be a child of the viewport.
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }

    /// 1 at the top, 0 at the bottom; 1 while the content fits in the viewport.
    float verticalNormalizedPosition() const;
    /// Moves the content there (clamped to 0..1) and stops any glide.
    void SetVerticalNormalizedPosition(float value);
    void AddValueChangedListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    bool inertia = true;
    /// Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;

    // Touches, from UiInput; deltas are in screen pixels.
    void BeginDrag();
    void Drag(Vec2 screenDelta);
    void EndDrag();
    bool isDragging() const { return dragging_; }
    /// Glide speed in canvas units per second (content moving up is positive).
    float velocity() const { return velocity_; }

    /// Glides while not dragged.
    void Tick() override;
    void OnHidden() override;

private:
    /// How far the content can travel, and where its bottom edge is now, in viewport space.
    bool Measure(float& scrollable, float& contentBottom, float& viewportBottom) const;
    /// Moves the content up by `dy` canvas units, clamped to the ends; returns the move made.
    float MoveContent(float dy);
    void Notify();

    Ref<RectTransform> viewport_;
    Ref<RectTransform> content_;
    std::vector<Listener> listeners_;
    bool dragging_ = false;
    float velocity_ = 0;
    float dragMoved_ = 0;  // canvas units moved since the last tick, for the glide speed
};

}  // namespace wd
