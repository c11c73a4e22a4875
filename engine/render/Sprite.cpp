#include "engine/render/Sprite.h"

#include <cassert>

namespace wd {

Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit,
               std::shared_ptr<Texture> mask)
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
}

}  // namespace wd
