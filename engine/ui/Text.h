#pragma once
// A UTF-8 label laid out in its RectTransform: font size in canvas units, colour,
// alignment, wrapping at the rect's width, line spacing. Glyphs are rasterised at the size
// they show on screen, so text stays sharp at any screen size. Japanese and English alike
// with the M+ font (the Renderer's default font unless another is named).
//
// A text that does not fit its rect (a word wider than it, more lines than its height holds)
// shrinks until it fits, down to a floor; below the floor it overflows, and says so.
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace wd {

class Font;

class Text : public Graphic {
public:
    using HorizontalAlign = TextLayout::HorizontalAlign;
    using VerticalAlign = TextLayout::VerticalAlign;

    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void SetText(std::string utf8) { text_ = std::move(utf8); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    /// A font loaded into the Renderer under this name; empty for the default font.
    const std::string& fontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }
    HorizontalAlign horizontalAlign() const { return horizontal_; }
    VerticalAlign verticalAlign() const { return vertical_; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        horizontal_ = h;
        vertical_ = v;
    }
    /// Wraps at the rect's width; off, lines run on past it.
    bool wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    /// The smallest share of the font size the text may shrink to when it does not fit
    /// (1: never shrinks).
    float fitFloor() const { return fitFloor_; }
    void SetFitFloor(float share) { fitFloor_ = share; }

    /// Whether the text has been laid out (drawn) since it last changed.
    bool laidOut() const { return cache_.valid && cache_.text == text_; }
    /// The share of the font size the last drawing used (below 1 where the text shrank).
    float shownScale() const { return cache_.valid ? cache_.shownScale : 1.0f; }
    /// Whether the last drawing did not fit the rect even at the floor size.
    bool overflowed() const { return cache_.valid && cache_.overflowed; }

    /// The text laid out in its rect at a canvas scale (screen pixels per canvas unit), shrunk
    /// to fit; drawing uses the same layout.
    const TextLayout::Result& Layout(Font& font, float pixelsPerUnit);
    void Populate(const UiDrawContext& context) override;

private:
    /// Lays the text out again if anything it depends on changed, shrunk to fit the box.
    const TextLayout::Result& LayoutFor(Font& font, int pixelSize, Vec2 boxPixels);
    /// How a layout fits the box, worst first.
    enum class Fit { No, BreakingAWord, Whole };
    /// How the text measured at a pixel size fits the box (nothing is rasterised).
    Fit FitAt(Font& font, TextLayout::Settings s, int pixelSize, Vec2 boxPixels) const;
    /// The largest size from `from` up to (not including) `to` that fits at least as well as
    /// `atLeast`; 0 where none does.
    int LargestSizeThat(Font& font, const TextLayout::Settings& s, int from, int to, Vec2 boxPixels,
                        Fit atLeast) const;

    std::string text_;
    float fontSize_ = 48;
    std::string fontName_;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    float fitFloor_ = 0.6f;

    struct Cached {
        const Font* font = nullptr;
        std::string text;
        TextLayout::Settings settings;
        float fitFloor = 0;
        TextLayout::Result layout;
        float shownScale = 1.0f;
        bool overflowed = false;
        bool valid = false;
    } cache_;
};

}  // namespace wd
