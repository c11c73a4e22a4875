#pragma once
// A TrueType or OpenType (CFF outlines, like the M+ fonts) font read with stb_truetype.
// Glyphs are rasterised the first time a size asks for them, into a growing GlyphAtlas.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/MappedFile.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Texture.h"

namespace wd {

class Font {
public:
    /// A rasterised glyph at one pixel size. Offsets are from the pen on the baseline, y up.
    struct Glyph {
        int page = -1;  ///< -1 for glyphs with no pixels (spaces)
        Vec2 offsetMin;
        Vec2 offsetMax;
        Vec2 uvMin;  ///< bottom-left
        Vec2 uvMax;  ///< top-right
        float advance = 0.0f;
    };

    /// Vertical metrics in pixels; descent is negative.
    struct LineMetrics {
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineGap = 0.0f;
    };

    /// Opens a font file, mapped: stb_truetype reads it in place for the font's life, and
    /// only the parts it reads take memory. Throws std::runtime_error naming the file, a
    /// start-up error, when it is missing, not a font, or damaged (empty, cut short).
    static std::unique_ptr<Font> Load(const std::string& path, GlyphPageShape pages = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph for a code point at a size in pixels per em; rasterised on first use.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    /// The pen advance of a code point at a size, without rasterising it (for measuring).
    float Advance(char32_t codePoint, int pixelSize) const;
    /// Extra advance between two code points (negative pulls them together), in pixels.
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    LineMetrics Metrics(int pixelSize) const;
    /// Whether the font has its own outline for the code point (not the missing-glyph box).
    bool HasGlyph(char32_t codePoint) const;

    /// Glyphs rasterised so far, every size counted (what the atlas holds, spaces included).
    std::size_t GlyphCount() const { return glyphs_.size(); }

    /// The texture of an atlas page, uploaded up to date (needs GL).
    const Texture& PageTexture(int page) { return atlas_.PageTexture(page); }
    int PageCount() const { return atlas_.PageCount(); }

private:
    struct FontInfo;
    Font(const std::string& path, GlyphPageShape pages);
    Glyph Rasterise(char32_t codePoint, int pixelSize);
    float Scale(int pixelSize) const;

    MappedFile file_;
    std::unique_ptr<FontInfo> info_;
    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace wd
