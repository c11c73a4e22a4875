#pragma once
// A region of a sheet texture with a pivot and a pixels-per-unit scale: what a sprite
// renderer draws. Knows its quad in local world units and its UVs, both for the whole
// rect (its size, for layout and colliders) and for the part that is drawn (the trim).

#include <memory>
#include <optional>

#include "engine/render/RenderMath.h"
#include "engine/render/Texture.h"

namespace wd {

/// A rectangle in sheet pixels, origin at the sheet's top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Sprite {
public:
    /// `pivot` is normalised within the rect, measured from its bottom-left corner.
    /// `mask` is the creature fur mask sheet with the same layout, or null.
    /// `trim` is the part of the rect holding every texel that is not fully transparent
    /// (in sheet pixels); without one the whole rect is drawn.
    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit,
           std::shared_ptr<Texture> mask = nullptr, std::optional<PixelRect> trim = std::nullopt);

    const Texture& GetTexture() const { return *texture_; }
    const std::shared_ptr<Texture>& SharedTexture() const { return texture_; }
    /// The fur mask sheet (alpha 1 on fur), null for sprites without one.
    const Texture* Mask() const { return mask_.get(); }
    const PixelRect& Rect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    /// Bottom-left and top-right corners of the quad, in world units relative to the pivot.
    Vec2 LocalMin() const { return localMin_; }
    Vec2 LocalMax() const { return localMax_; }
    /// Texture coordinates of the quad's bottom-left and top-right corners.
    Vec2 UvMin() const { return uvMin_; }
    Vec2 UvMax() const { return uvMax_; }

    /// The quad to draw: the trim and the texels that filtering reaches around it, within
    /// the rect. It shows the same picture as the whole rect's quad with fewer pixels.
    Vec2 DrawnLocalMin() const { return drawnLocalMin_; }
    Vec2 DrawnLocalMax() const { return drawnLocalMax_; }
    Vec2 DrawnUvMin() const { return drawnUvMin_; }
    Vec2 DrawnUvMax() const { return drawnUvMax_; }

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> mask_;
    PixelRect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    Vec2 localMin_;
    Vec2 localMax_;
    Vec2 uvMin_;
    Vec2 uvMax_;
    Vec2 drawnLocalMin_;
    Vec2 drawnLocalMax_;
    Vec2 drawnUvMin_;
    Vec2 drawnUvMax_;
};

}  // namespace wd
