#pragma once
// Lays UTF-8 text out into glyph quads inside a box: wrapping to the box width, explicit
// newlines, kerning, alignment and line spacing. Coordinates are pixels with the box's
// bottom-left at (0, 0) and y up.
//
// Wrapping keeps words whole: English breaks at spaces; Japanese prefers phrase breaks
// (after punctuation, where kana hand over to a new word in kanji or katakana, at an authored
// U+200B) and falls back to any two characters only where a line holds no phrase break; no
// line starts with a closing mark, the long vowel mark or small kana, none ends with an
// opening mark. Balanced wrapping makes a paragraph's lines as even as its line count
// allows, so no line ends on a lone word.

#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RenderMath.h"

namespace wd {

class TextLayout {
public:
    enum class HorizontalAlign { Left, Center, Right, Max };
    enum class VerticalAlign { Top, Middle, Bottom, Max };

    struct Settings {
        int fontSize = 32;    ///< pixels per em
        float width = 0.0f;   ///< box width; 0 never wraps
        float height = 0.0f;  ///< box height, for vertical alignment
        HorizontalAlign horizontal = HorizontalAlign::Left;
        VerticalAlign vertical = VerticalAlign::Top;
        float lineSpacing = 1.0f;  ///< multiplies the font's line height
        bool balance = true;       ///< even out the lines of each wrapped paragraph
        /// False: only measure (sizes, lines and fit, no glyph quads), rasterising nothing:
        /// for trying sizes, so that the atlas holds only the sizes drawn.
        bool placeGlyphs = true;
    };

    struct GlyphQuad {
        int page = 0;  ///< the font atlas page holding the glyph
        Vec2 min;      ///< bottom-left, box pixels
        Vec2 max;      ///< top-right
        Vec2 uvMin;
        Vec2 uvMax;
    };

    struct LineInfo {
        int firstGlyph = 0;  ///< index into Result::glyphs
        int glyphCount = 0;  ///< glyphs with pixels (spaces have none)
        float width = 0.0f;
        float baseline = 0.0f;
    };

    struct Result {
        std::vector<GlyphQuad> glyphs;
        std::vector<LineInfo> lines;
        Vec2 size;  ///< widest line and the height of all lines
        /// The text does not fit the box: a line wider than a wrapping box, a word cut for
        /// want of width, or lines taller than the box.
        bool overflow = false;
        /// A line ended inside a word where the text had no better break (Japanese only):
        /// allowed, but a smaller size that avoids it reads better.
        bool wordBroken = false;
    };

    /// Rasterises any glyphs not yet in the font's atlas (unless only measuring); needs no GL.
    static Result Build(Font& font, std::string_view utf8, const Settings& settings);
};

}  // namespace wd
