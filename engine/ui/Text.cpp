#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace wd {
namespace {

bool SameSettings(const TextLayout::Settings& a, const TextLayout::Settings& b) {
    return a.fontSize == b.fontSize && a.width == b.width && a.height == b.height &&
           a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.lineSpacing == b.lineSpacing;
}

}  // namespace

namespace {

// Shrinking to keep a Japanese word whole goes no further than this share of the size.
constexpr float kWholeWordFloor = 0.8f;

}  // namespace

Text::Fit Text::FitAt(Font& font, TextLayout::Settings s, int pixelSize, Vec2 boxPixels) const {
    s.fontSize = pixelSize;
    s.placeGlyphs = false;
    const TextLayout::Result layout = TextLayout::Build(font, text_, s);
    // Unwrapped, the layout has no width of its own to overflow: hold it against the box.
    const bool fits = !layout.overflow && (wrap_ || layout.size.x <= boxPixels.x + 0.5f);
    return !fits ? Fit::No : layout.wordBroken ? Fit::BreakingAWord : Fit::Whole;
}

int Text::LargestSizeThat(Font& font, const TextLayout::Settings& s, int from, int to,
                          Vec2 boxPixels, Fit atLeast) const {
    if (FitAt(font, s, from, boxPixels) < atLeast) return 0;
    int small = from;
    int large = to;  // known not to do
    while (large - small > 1) {
        const int middle = (small + large) / 2;
        if (FitAt(font, s, middle, boxPixels) >= atLeast)
            small = middle;
        else
            large = middle;
    }
    return small;
}

const TextLayout::Result& Text::LayoutFor(Font& font, int pixelSize, Vec2 boxPixels) {
    TextLayout::Settings s;
    s.fontSize = pixelSize;
    // Without wrapping the layout runs on from x = 0; Populate moves it into the box.
    s.width = wrap_ ? boxPixels.x : 0.0f;
    s.height = boxPixels.y;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    s.lineSpacing = lineSpacing_;
    if (cache_.valid && cache_.font == &font && cache_.text == text_ &&
        SameSettings(cache_.settings, s) && cache_.fitFloor == fitFloor_)
        return cache_.layout;
    // Sizes are tried by measuring; only the size shown is laid out with its glyphs.
    Fit fit = FitAt(font, s, pixelSize, boxPixels);
    int shownSize = pixelSize;
    const auto floorSize = [pixelSize](float share) {
        return std::min(pixelSize, std::max(1, static_cast<int>(std::lround(pixelSize * share))));
    };
    const int floor = floorSize(fitFloor_);
    const int wholeWordFloor = floorSize(std::max(fitFloor_, kWholeWordFloor));
    // A word kept whole at a slightly smaller size reads better than one broken in two.
    if (fit == Fit::BreakingAWord && wholeWordFloor < pixelSize) {
        if (int size = LargestSizeThat(font, s, wholeWordFloor, pixelSize, boxPixels, Fit::Whole))
            shownSize = size;
    } else if (fit == Fit::No && floor < pixelSize) {
        shownSize = LargestSizeThat(font, s, floor, pixelSize, boxPixels, Fit::BreakingAWord);
        if (shownSize == 0) {
            fit = FitAt(font, s, floor, boxPixels);
            shownSize = floor;
        } else {
            fit = Fit::BreakingAWord;
        }
    }
    TextLayout::Settings shown = s;
    shown.fontSize = shownSize;
    cache_.layout = TextLayout::Build(font, text_, shown);
    cache_.overflowed = fit == Fit::No;
    cache_.shownScale = static_cast<float>(shownSize) / static_cast<float>(pixelSize);
    cache_.font = &font;
    cache_.text = text_;
    cache_.settings = s;
    cache_.fitFloor = fitFloor_;
    cache_.valid = true;
    return cache_.layout;
}

const TextLayout::Result& Text::Layout(Font& font, float pixelsPerUnit) {
    const Rect r = rectTransform()->rect();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
    return LayoutFor(font, pixelSize, {r.width * pixelsPerUnit, r.height * pixelsPerUnit});
}

void Text::Populate(const UiDrawContext& context) {
    Font* font = context.renderer.FindFont(fontName_);
    if (!font || text_.empty()) return;
    const Rect r = rectTransform()->rect();
    const float ppu = context.pixelsPerUnit;
    const TextLayout::Result& layout = Layout(*font, ppu);
    float shiftX = 0;
    if (!wrap_)
        shiftX = horizontal_ == HorizontalAlign::Center  ? r.width * ppu * 0.5f
                 : horizontal_ == HorizontalAlign::Right ? r.width * ppu
                                                         : 0.0f;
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
