/*
 * Turns an image's layout rect into textured quads for the canvas. Populate fits the rect to the
 * sprite and then takes one of three paths: nine slices, pieces split by material bands, or one
 * plain quad. Slicing takes precedence, so a sliced image ignores its region. The paths all cut in
 * local space and end in SubmitPiece, which drops empty pieces and transforms the corners to world
 * space.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace wd {

void Image::SetSprite(const Sprite* sprite) {
    // Aliasing an empty shared_ptr stores the pointer without owning it, so the caller must keep
    // the sprite alive while the image uses it.
    sprite_ = std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), sprite);
}

void Image::SetSliceBorder(SliceBorder border, float unitsPerPixel) {
    slice_ = border;
    sliceUnitsPerPixel_ = unitsPerPixel;
}

Rect Image::DrawRect(const Rect& layout) const {
    // Both heights are divisors below, so a sprite or layout without height keeps the layout rect.
    if (!preserveAspect_ || !sprite_ || sprite_->Rect().height <= 0 || layout.height <= 0)
        return layout;
    const float aspect =
        static_cast<float>(sprite_->Rect().width) / static_cast<float>(sprite_->Rect().height);
    Rect r = layout;
    // The longer side is cut and the rest centred: a square sprite in a 200 x 100 layout becomes
    // 100 wide and moves right by 50.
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
    // Zero borders and fully squeezed middles produce pieces without area, and callers rely on
    // their being skipped here.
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
    // Without a sprite the batch's white texture stands in, so the quad shows the draw colour.
    quad.texture = sprite_ ? &sprite_->GetTexture() : &context.batch.White();
    quad.mask = sprite_ ? sprite_->Mask() : nullptr;
    quad.material = material;
    context.Submit(quad);
}

void Image::SubmitSliced(const UiDrawContext& context, const Rect& r,
                         const Affine2D& toWorld) const {
    const PixelRect& px = sprite_->Rect();
    // Borders are given in sprite pixels; this converts them to layout units. The texture cuts
    // further down use the unconverted values.
    float left = slice_.left * sliceUnitsPerPixel_, right = slice_.right * sliceUnitsPerPixel_;
    float top = slice_.top * sliceUnitsPerPixel_, bottom = slice_.bottom * sliceUnitsPerPixel_;
    // A rect narrower than both borders shrinks them alike rather than overlapping them.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column has no width left.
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
    // Texture coordinates per sprite pixel. A 64-pixel-wide sprite spanning u 0.25 to 0.5 has du =
    // 1/256, so a 16-pixel left border ends at u 0.3125.
    const float du = (uv1.x - uv0.x) / static_cast<float>(px.width);
    const float dv = (uv1.y - uv0.y) / static_cast<float>(px.height);
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // These cuts use the full borders even when the drawn ones were shrunk, so a corner is
    // squeezed, not cropped.
    const float us[4] = {uv0.x, uv0.x + slice_.left * du, uv1.x - slice_.right * du, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + slice_.bottom * dv, uv1.y - slice_.top * dv, uv1.y};
    // Rows run from bottom to top, as ys and vs both start at the lower edge.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            SubmitPiece(context, toWorld, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                        {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, material_.get());
}

void Image::Populate(const UiDrawContext& context) {
    // The RectTransform must exist: ForEachGraphic passes over graphics that lack one, and any
    // other caller has to ensure the same.
    const Rect r = DrawRect(rectTransform()->rect());
    const Affine2D toWorld = transform().LocalToWorld();
    if (sprite_ && !slice_.IsNone()) {
        SubmitSliced(context, r, toWorld);
        return;
    }
    const Vec2 uvLo = sprite_ ? sprite_->UvMin() : Vec2{0, 0};
    const Vec2 uvHi = sprite_ ? sprite_->UvMax() : Vec2{1, 1};
    // The region only divides the rect between its plain material and the image's own, so without
    // a material of its own the image is drawn whole.
    if (region_ && material_) {
        SubmitRegion(context, r, toWorld, uvLo, uvHi);
        return;
    }
    SubmitPiece(context, toWorld, r.Min(), r.Max(), uvLo, uvHi, material_.get());
}

// Splits the rect into horizontal bands and draws the shaded part of each with the image's
// material and what lies outside with the region's plain one. Spans are fractions of the rect, 0
// to 1, so the same numbers cut positions and texture coordinates.
void Image::SubmitRegion(const UiDrawContext& context, const Rect& r, const Affine2D& toWorld,
                         Vec2 uvLo, Vec2 uvHi) const {
    // A share of the rect as a piece: positions and texture coordinates alike interpolated,
    // so that every pixel gets what the whole quad would have given it.
    const auto piece = [&](Span xs, Span ys, const Material* material) {
        if (xs.empty() || ys.empty()) return;
        const auto at = [](Vec2 lo, Vec2 hi, float sx, float sy) {
            return Vec2{lo.x + (hi.x - lo.x) * sx, lo.y + (hi.y - lo.y) * sy};
        };
        // On a rect 200 wide starting at 0, the span 0.25 to 0.5 covers 50 to 100 and the same
        // quarter of the sprite's u range.
        SubmitPiece(context, toWorld, at(r.Min(), r.Max(), xs.lo, ys.lo),
                    at(r.Min(), r.Max(), xs.hi, ys.hi), at(uvLo, uvHi, xs.lo, ys.lo),
                    at(uvLo, uvHi, xs.hi, ys.hi), material);
    };
    const auto within = [](Span s, Span in) {
        // The upper end is clamped from the new lower one, so a reversed span becomes empty: 0.2
        // to 0.1 within 0 to 1 yields 0.2 to 0.2.
        const float lo = std::clamp(s.lo, in.lo, in.hi);
        return Span{lo, std::clamp(s.hi, lo, in.hi)};
    };
    const Span whole{0, 1};
    // The bands clamped to the rect, in order of their rows and not overlapping. A clear span
    // left empty sits inside the shaded one, so the two pieces beside it are the whole span.
    std::vector<MaterialBand> bands;
    float below = 0;
    for (const MaterialBand& band : region_->bands) {
        // Rows start no lower than the previous band's end: 0.1 to 0.4 followed by 0.3 to 0.6
        // leaves 0.4 to 0.6 for the second. This needs the bands listed from bottom to top.
        const Span rows = within(band.rows, Span{below, 1});
        const Span shaded = within(band.shaded, whole);
        // Clamping against the already clamped shaded span keeps both material pieces inside it.
        bands.push_back({rows, shaded, within(band.clear, shaded)});
        below = rows.hi;
    }
    // The plain pieces first, then the material's: they do not overlap, so the order is
    // free, and each kind goes in one draw call.
    below = 0;
    for (const MaterialBand& band : bands) {
        // The gap under the band comes first, then the strips left and right of its shaded span.
        piece(whole, Span{below, band.rows.lo}, region_->plain.get());
        piece(Span{0, band.shaded.lo}, band.rows, region_->plain.get());
        piece(Span{band.shaded.hi, 1}, band.rows, region_->plain.get());
        below = band.rows.hi;
    }
    // What is left above the last band; without bands this is the whole rect.
    piece(whole, Span{below, 1}, region_->plain.get());
    for (const MaterialBand& band : bands) {
        // No piece covers the clear span: shaded 0.2 to 0.8 with clear 0.4 to 0.6 draws 0.2 to 0.4
        // and 0.6 to 0.8, and nothing between.
        piece(Span{band.shaded.lo, band.clear.lo}, band.rows, material_.get());
        piece(Span{band.clear.hi, band.shaded.hi}, band.rows, material_.get());
    }
}

}  // namespace wd
