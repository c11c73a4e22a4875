#pragma once
// An axis-aligned box in world units, given by its centre and size (what a renderer covers).
#include "engine/core/Math.h"

namespace wd {

struct Bounds {
    Vec3 center;
    Vec3 size;

    Vec3 extents() const { return size * 0.5f; }
    Vec3 min() const { return center - extents(); }
    Vec3 max() const { return center + extents(); }
    /// True when the point lies inside or on the box in x and y.
    bool ContainsXY(Vec2 p) const {
        const Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
};

}  // namespace wd
