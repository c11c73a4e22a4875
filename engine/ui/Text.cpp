#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace wd {
namespace {

bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.fontSize == b.fontSize && a.width == b.width && a.height == b.height && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.lineSpacing == b.lineSpacing;
}

}  // namespace

const TextLayout::Result& Text::LayoutFor(Font& font, int pixelSize, Vec2 boxPixels) {
    TextLayout::Settings s;
    s.fontSize = pixelSize;
    // Without wrapping the layout runs on from x = 0; Populate moves it into the box.
    s.width = wrap_ ? boxPixels.x : 0.0f;
    s.height = boxPixels.y;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    s.lineSpacing = lineSpacing_;
    if (!cache_.valid || cache_.font != &font || cache_.text != text_ || !SameSettings(cache_.settings, s)) {
        cache_.layout = TextLayout::Build(font, text_, s);
        cache_.font = &font;
        cache_.text = text_;
        cache_.settings = s;
        cache_.valid = true;
    }
    return cache_.layout;
}

void Text::Populate(const UiDrawContext& context) {
    Font* font = context.renderer.FindFont(fontName_);
    if (!font || text_.empty()) return;
    const Rect r = rectTransform()->rect();
    const float ppu = context.pixelsPerUnit;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * ppu)));
    const TextLayout::Result& layout = LayoutFor(*font, pixelSize, {r.width * ppu, r.height * ppu});
    float shiftX = 0;
    if (!wrap_) shiftX = horizontal_ == HorizontalAlign::Center ? r.width * ppu * 0.5f
                         : horizontal_ == HorizontalAlign::Right ? r.width * ppu : 0.0f;
    // Layout pixels to the rect's space: from its bottom-left corner, one pixel 1/ppu units.
    const Affine2D toRect{1 / ppu, 0, 0, 1 / ppu, r.x + shiftX / ppu, r.y};
    const Affine2D toWorld = transform().LocalToWorld() * toRect;
    SpriteBatch::Quad quad;
    quad.color = drawColor();
    for (const TextLayout::GlyphQuad& g : layout.glyphs) {
        const Vec2 corners[4] = {g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}};
        const Vec2 uvs[4] = {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = toWorld.Apply(corners[i]);
            quad.uv[i] = uvs[i];
            quad.local[i] = corners[i];
        }
        quad.texture = &font->PageTexture(g.page);
        context.Submit(quad);
    }
}

}  // namespace wd
