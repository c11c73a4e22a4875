#pragma once
// The rectangle of a UI object inside its parent's: anchors (0..1 of the parent rect) plus
// offsets in canvas units (pixels of the 1080 x 1920 reference layout), and a pivot (0..1
// of its own rect) that its Transform sits on. The layout is worked out whenever it is
// read, so the Transform always follows anchors, offsets and the screen.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wd {

class RectTransform final : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    /// Lower-left corner's offset from the lower-left anchor, in canvas units.
    Vec2 offsetMin() const { return offsetMin_; }
    void SetOffsetMin(Vec2 v) { offsetMin_ = v; }
    /// Upper-right corner's offset from the upper-right anchor.
    Vec2 offsetMax() const { return offsetMax_; }
    void SetOffsetMax(Vec2 v) { offsetMax_ = v; }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }

    /// offsetMax − offsetMin: the size beyond what the anchors span.
    Vec2 sizeDelta() const { return offsetMax_ - offsetMin_; }
    /// Changes the size, keeping the pivot where it is.
    void SetSizeDelta(Vec2 size);
    /// The pivot's place relative to the anchors' reference point.
    Vec2 anchoredPosition() const {
        return offsetMin_ + Vec2{sizeDelta().x * pivot_.x, sizeDelta().y * pivot_.y};
    }
    void SetAnchoredPosition(Vec2 p);
    /// Anchors, offsets and pivot in one go.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax,
             Vec2 pivot = {0.5f, 0.5f});

    /// The rect in its own space (the pivot at the origin), canvas units. Lays out first.
    Rect rect() const;
    /// Corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// The corners' bounding box in world units.
    Rect WorldRect() const;
    /// The corners' bounding box in screen pixels (origin bottom-left), through the main camera.
    Rect ScreenRect() const;

    /// Places the Transform where anchors and offsets say, after the parents up the chain.
    void Layout() const;
    /// The rect children lay out in: this one's, or the canvas's when the object is a root canvas.
    static bool ParentRectOf(const SceneObject& parent, Rect& out);

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 offsetMin_{-50, -50};
    Vec2 offsetMax_{50, 50};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Rect rect_{-50, -50, 100, 100};
};

}  // namespace wd
