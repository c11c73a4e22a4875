#pragma once
// The world rectangle UI drawing and touches are confined to below a RectMask2D (a scroll
// view's viewport); inactive when nothing clips.
#include <algorithm>

#include "engine/core/Math.h"

namespace wd {

struct UiClip {
    bool active = false;
    Rect world;

    /// This clip narrowed to another rectangle.
    UiClip Intersect(const Rect& r) const {
        if (!active) return {true, r};
        const float x0 = std::max(world.x, r.x), y0 = std::max(world.y, r.y);
        const float x1 = std::min(world.x + world.width, r.x + r.width);
        const float y1 = std::min(world.y + world.height, r.y + r.height);
        return {true, {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)}};
    }
    bool Contains(Vec2 p) const { return !active || world.Contains(p); }
};

}  // namespace wd
