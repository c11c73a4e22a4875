/*
 * Cuts a UI quad to the clip rectangle before it reaches the batcher. Quads wholly inside pass
 * unchanged, those outside are dropped, and those crossing an edge get new corners with texture
 * and local coordinates interpolated to match, so the picture is cropped, not squeezed.
 */
#include "engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace wd {
namespace {

// A quad's corner values (bottom-left, bottom-right, top-right, top-left) at (s, t) of it.
Vec2 Bilinear(const Vec2 v[4], float s, float t) {
    const Vec2 bottom = v[0] + (v[1] - v[0]) * s;
    const Vec2 top = v[3] + (v[2] - v[3]) * s;
    return bottom + (top - bottom) * t;
}

}  // namespace

void UiDrawContext::Submit(SpriteBatch::Quad quad) const {
    quad.key = key;
    if (!clip.active) {
        batch.Submit(quad);
        return;
    }
    // Corners 0, 1 and 3 describe the whole quad only because it is axis-aligned. Min and max
    // allow for mirrored quads, whose spans are negative.
    const Vec2 p0 = quad.position[0], p1 = quad.position[1], p3 = quad.position[3];
    const float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
    const float y0 = std::min(p0.y, p3.y), y1 = std::max(p0.y, p3.y);
    const Rect& c = clip.world;
    if (x1 <= c.x || x0 >= c.x + c.width || y1 <= c.y || y0 >= c.y + c.height) return;
    if (x0 >= c.x && x1 <= c.x + c.width && y0 >= c.y && y1 <= c.y + c.height) {
        batch.Submit(quad);
        return;
    }
    const float spanX = p1.x - p0.x, spanY = p3.y - p0.y;
    if (std::fabs(spanX) < 1e-9f || std::fabs(spanY) < 1e-9f) return;
    const Vec2 uv[4] = {quad.uv[0], quad.uv[1], quad.uv[2], quad.uv[3]};
    const Vec2 local[4] = {quad.local[0], quad.local[1], quad.local[2], quad.local[3]};
    // With x from 0 to 10 and a clip starting at 4, corner 0 moves to 4, s is 0.4, and a u of 0 to
    // 1 starts at 0.4.
    for (int i = 0; i < 4; ++i) {
        const Vec2 p{std::clamp(quad.position[i].x, c.x, c.x + c.width),
                     std::clamp(quad.position[i].y, c.y, c.y + c.height)};
        const float s = (p.x - p0.x) / spanX, t = (p.y - p0.y) / spanY;
        quad.position[i] = p;
        quad.uv[i] = Bilinear(uv, s, t);
        quad.local[i] = Bilinear(local, s, t);
    }
    batch.Submit(quad);
}

}  // namespace wd
