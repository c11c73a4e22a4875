#pragma once
// The orthographic game camera: what part of the world lands on the screen, and the
// conversions between screen pixels (origin bottom-left) and world units.

#include "engine/render/RenderMath.h"

namespace wd {

class Camera2D {
public:
    /// Centre of the view in world units.
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }

    /// Half the visible height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    /// The screen (or render target) size in pixels; sets the aspect.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    float Aspect() const {
        return static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_);
    }

    /// Visible width and height in world units.
    Vec2 ViewSize() const {
        return {2.0f * orthographicSize_ * Aspect(), 2.0f * orthographicSize_};
    }

    /// World to clip space, for the sprite batcher.
    Mat4 ViewProjection() const;

    /// Pixel position (origin bottom-left) to world position.
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// World position to pixel position (origin bottom-left).
    Vec2 WorldToScreen(Vec2 world) const;

private:
    Vec2 position_;
    float orthographicSize_ = 5.0f;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
};

}  // namespace wd
