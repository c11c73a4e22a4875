/*
 * Converts between pixels and world units by way of the share of the view at which a point lies,
 * measured from the view's centre.
 */
#include "engine/render/Camera2D.h"

#include <cassert>

namespace wd {

void Camera2D::SetScreenSize(int width, int height) {
    assert(width > 0 && height > 0);
    screenWidth_ = width;
    screenHeight_ = height;
}

Mat4 Camera2D::ViewProjection() const {
    const Vec2 half = ViewSize() * 0.5f;
    return Mat4::Ortho(position_.x - half.x, position_.x + half.x, position_.y - half.y,
                       position_.y + half.y);
}

// At the default 1080 by 1920 pixels and size 5 the view is 5.625 by 10 units, so pixel (1080,
// 960) lies 2.8125 units right of the centre.
Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    const Vec2 size = ViewSize();
    return {position_.x + (screen.x / screenWidth_ - 0.5f) * size.x,
            position_.y + (screen.y / screenHeight_ - 0.5f) * size.y};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    const Vec2 size = ViewSize();
    return {((world.x - position_.x) / size.x + 0.5f) * screenWidth_,
            ((world.y - position_.y) / size.y + 0.5f) * screenHeight_};
}

}  // namespace wd
