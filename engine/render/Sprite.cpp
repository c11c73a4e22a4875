#include "engine/render/Sprite.h"

#include <algorithm>
#include <cassert>

namespace wd {
namespace {

// How far past the last visible texel a bilinear fetch still picks up some of it, in the
// sheet's own texels: one at full size, more on a sheet decoded with fewer texels for a
// smaller screen; four covers sheets decoded down to half their texels.
constexpr int kFilterReach = 4;

/// The trim and its filter reach, kept inside the rect. An empty trim stays empty.
PixelRect DrawnPart(const PixelRect& rect, const PixelRect& trim) {
    if (trim.width <= 0 || trim.height <= 0) {
        return {trim.x, trim.y, 0, 0};
    }
    const int left = std::max(rect.x, trim.x - kFilterReach);
    const int top = std::max(rect.y, trim.y - kFilterReach);
    const int right = std::min(rect.x + rect.width, trim.x + trim.width + kFilterReach);
    const int bottom = std::min(rect.y + rect.height, trim.y + trim.height + kFilterReach);
    return {left, top, right - left, bottom - top};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit,
               std::shared_ptr<Texture> mask, std::optional<PixelRect> trim)
    : texture_(std::move(texture)),
      mask_(std::move(mask)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {
    assert(texture_ != nullptr);
    assert(pixelsPerUnit_ > 0.0f);
    const Vec2 size{rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
    localMin_ = {-pivot.x * size.x, -pivot.y * size.y};
    localMax_ = localMin_ + size;
    // Sheets are uploaded top row first, so v grows downwards in the image.
    const float sheetW = static_cast<float>(texture_->Width());
    const float sheetH = static_cast<float>(texture_->Height());
    uvMin_ = {rect.x / sheetW, (rect.y + rect.height) / sheetH};
    uvMax_ = {(rect.x + rect.width) / sheetW, rect.y / sheetH};

    // The drawn part's corners measured from the rect's bottom-left, as the pivot is.
    const PixelRect drawn = DrawnPart(rect, trim.value_or(rect));
    const float left = static_cast<float>(drawn.x - rect.x);
    const float bottom = static_cast<float>(rect.y + rect.height - (drawn.y + drawn.height));
    drawnLocalMin_ = localMin_ + Vec2{left / pixelsPerUnit, bottom / pixelsPerUnit};
    drawnLocalMax_ =
        drawnLocalMin_ + Vec2{drawn.width / pixelsPerUnit, drawn.height / pixelsPerUnit};
    drawnUvMin_ = {drawn.x / sheetW, (drawn.y + drawn.height) / sheetH};
    drawnUvMax_ = {(drawn.x + drawn.width) / sheetW, drawn.y / sheetH};
}

}  // namespace wd
