#pragma once
// What drawing needs beyond the engine's shared value types (engine/core/Math.h): a
// four-float shader vector and the column-major 4x4 matrix GL takes for the camera.

#include "engine/core/Math.h"

namespace wd {

/// Four floats: a shader vector property.
struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    constexpr bool operator==(const Vec4&) const = default;
};

/// Column-major (m[column * 4 + row]) so it uploads to GL unchanged.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Orthographic projection of the box [left,right]x[bottom,top] onto clip space (z ignored).
    static Mat4 Ortho(float left, float right, float bottom, float top) {
        Mat4 r;
        r.m[0] = 2.0f / (right - left);
        r.m[5] = 2.0f / (top - bottom);
        r.m[10] = -1.0f;
        r.m[12] = -(right + left) / (right - left);
        r.m[13] = -(top + bottom) / (top - bottom);
        return r;
    }

    /// Transforms a point (z = 0, w = 1) and drops z and w: orthographic matrices keep w = 1.
    constexpr Vec2 TransformPoint(Vec2 p) const {
        return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
    }
};

}  // namespace wd
