#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace wd {

void Image::SetSprite(const Sprite* sprite) {
    sprite_ = std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite);
}

void Image::SetSliceBorder(SliceBorder border, float unitsPerPixel) {
    slice_ = border;
    sliceUnitsPerPixel_ = unitsPerPixel;
}

Rect Image::DrawRect(const Rect& layout) const {
    if (!preserveAspect_ || !sprite_ || sprite_->Rect().height <= 0 || layout.height <= 0)
        return layout;
    const float aspect =
        static_cast<float>(sprite_->Rect().width) / static_cast<float>(sprite_->Rect().height);
    Rect r = layout;
    if (layout.width / layout.height > aspect) {
        r.width = layout.height * aspect;
        r.x = layout.x + (layout.width - r.width) * 0.5f;
    } else {
        r.height = layout.width / aspect;
        r.y = layout.y + (layout.height - r.height) * 0.5f;
    }
    return r;
}

void Image::SubmitPiece(const UiDrawContext& context, const Affine2D& toWorld, Vec2 lo, Vec2 hi,
                        Vec2 uvLo, Vec2 uvHi, const Material* material) const {
    if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return;
    SpriteBatch::Quad quad;
    const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    const Vec2 uvs[4] = {uvLo, {uvHi.x, uvLo.y}, uvHi, {uvLo.x, uvHi.y}};
    for (int i = 0; i < 4; ++i) {
        quad.position[i] = toWorld.Apply(corners[i]);
        quad.uv[i] = uvs[i];
        quad.local[i] = corners[i];
    }
    quad.color = drawColor();
    quad.texture = sprite_ ? &sprite_->GetTexture() : &context.batch.White();
    quad.mask = sprite_ ? sprite_->Mask() : nullptr;
    quad.material = material;
    context.Submit(quad);
}

void Image::SubmitSliced(const UiDrawContext& context, const Rect& r,
                         const Affine2D& toWorld) const {
    const PixelRect& px = sprite_->Rect();
    float left = slice_.left * sliceUnitsPerPixel_, right = slice_.right * sliceUnitsPerPixel_;
    float top = slice_.top * sliceUnitsPerPixel_, bottom = slice_.bottom * sliceUnitsPerPixel_;
    // A rect narrower than both borders shrinks them alike rather than overlapping them.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > r.height && top + bottom > 0) {
        const float k = r.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const Vec2 uv0 = sprite_->UvMin(), uv1 = sprite_->UvMax();
    const float du = (uv1.x - uv0.x) / static_cast<float>(px.width);
    const float dv = (uv1.y - uv0.y) / static_cast<float>(px.height);
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float us[4] = {uv0.x, uv0.x + slice_.left * du, uv1.x - slice_.right * du, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + slice_.bottom * dv, uv1.y - slice_.top * dv, uv1.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            SubmitPiece(context, toWorld, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                        {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, material_.get());
}

void Image::Populate(const UiDrawContext& context) {
    const Rect r = DrawRect(rectTransform()->rect());
    const Affine2D toWorld = transform().LocalToWorld();
    if (sprite_ && !slice_.IsNone()) {
        SubmitSliced(context, r, toWorld);
        return;
    }
    const Vec2 uvLo = sprite_ ? sprite_->UvMin() : Vec2{0, 0};
    const Vec2 uvHi = sprite_ ? sprite_->UvMax() : Vec2{1, 1};
    if (region_ && material_) {
        SubmitRegion(context, r, toWorld, uvLo, uvHi);
        return;
    }
    SubmitPiece(context, toWorld, r.Min(), r.Max(), uvLo, uvHi, material_.get());
}

void Image::SubmitRegion(const UiDrawContext& context, const Rect& r, const Affine2D& toWorld,
                         Vec2 uvLo, Vec2 uvHi) const {
    const auto clamped = [](Rect share, const Rect& within) {
        const float x0 = std::clamp(share.x, within.x, within.x + within.width);
        const float y0 = std::clamp(share.y, within.y, within.y + within.height);
        const float x1 = std::clamp(share.x + share.width, x0, within.x + within.width);
        const float y1 = std::clamp(share.y + share.height, y0, within.y + within.height);
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    // A share of the rect as a piece: positions and texture coordinates alike interpolated,
    // so that every pixel gets what the whole quad would have given it.
    const auto piece = [&](float x0, float y0, float x1, float y1, const Material* material) {
        const auto at = [](Vec2 lo, Vec2 hi, float sx, float sy) {
            return Vec2{lo.x + (hi.x - lo.x) * sx, lo.y + (hi.y - lo.y) * sy};
        };
        SubmitPiece(context, toWorld, at(r.Min(), r.Max(), x0, y0), at(r.Min(), r.Max(), x1, y1),
                    at(uvLo, uvHi, x0, y0), at(uvLo, uvHi, x1, y1), material);
    };
    // What lies in `outer` around `inner` (inside it): the bands below and above, and the
    // two pieces beside it.
    const auto around = [&](const Rect& outer, const Rect& inner, const Material* material) {
        const Vec2 o0 = outer.Min(), o1 = outer.Max(), i0 = inner.Min(), i1 = inner.Max();
        piece(o0.x, o0.y, o1.x, i0.y, material);
        piece(o0.x, i1.y, o1.x, o1.y, material);
        piece(o0.x, i0.y, i0.x, i1.y, material);
        piece(i1.x, i0.y, o1.x, i1.y, material);
    };
    const Rect whole{0, 0, 1, 1};
    const Rect shaded = clamped(region_->shaded, whole);
    around(whole, shaded, region_->plain.get());
    const Rect clear = region_->clear ? clamped(*region_->clear, shaded) : Rect{};
    if (clear.width > 0 && clear.height > 0)
        around(shaded, clear, material_.get());
    else
        piece(shaded.x, shaded.y, shaded.x + shaded.width, shaded.y + shaded.height,
              material_.get());
}

}  // namespace wd
