#pragma once
// A UTF-8 label laid out in its RectTransform: font size in canvas units, colour,
// alignment, wrapping at the rect's width, line spacing. Glyphs are rasterised at the size
// they show on screen, so text stays sharp at any screen size. Japanese and English alike
// with the M+ font (the Renderer's default font unless another is named).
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

    void Populate(const UiDrawContext& context) override;

private:
    /// Lays the text out again if anything it depends on changed.
    const TextLayout::Result& LayoutFor(Font& font, int pixelSize, Vec2 boxPixels);

    std::string text_;
    float fontSize_ = 48;
    std::string fontName_;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;

    struct Cached {
        const Font* font = nullptr;
        std::string text;
        TextLayout::Settings settings;
        TextLayout::Result layout;
        bool valid = false;
    } cache_;
};

}  // namespace wd
