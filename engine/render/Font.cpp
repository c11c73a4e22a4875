/*
 * Turns a mapped font file into measurements and cached glyph pictures. Load maps the file, checks
 * its table directory and only then lets stb_truetype set up the FontInfo that every later query
 * reads. GetGlyph looks in the cache first and calls Rasterise on a miss, which draws into
 * scratch_ and hands the pixels to the atlas. Advance, Kerning and Metrics only read the font's
 * tables, so measuring text adds nothing to the cache or the atlas.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <system_error>

namespace wd {

// Defined here so that the header needs no stb_truetype include.
struct Font::FontInfo {
    stbtt_fontinfo info{};
};

namespace {

using Bytes = std::span<const unsigned char>;

// Reads an unsigned number stored highest byte first: the two bytes 0x01 0x02 give 258. The caller
// must have checked that the bytes lie within the data.
std::uint32_t BigEndian(Bytes data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    return value;
}

/// Why stb_truetype cannot be handed the file, or empty. It trusts every offset it reads, so
/// an empty or cut-short file would have it read past the end: the file's own table
/// directory must lie whole within it, and every table it lists too.
std::string SfntDamage(Bytes data) {
    constexpr std::size_t kHeader = 12, kRecord = 16;
    if (data.size() < kHeader) return data.empty() ? "the file is empty" : "the file is cut short";
    std::size_t offset = 0;
    // A font collection starts with this tag, and the offset of its first font stands at byte 12;
    // a single font starts at offset 0.
    if (std::equal(data.begin(), data.begin() + 4, "ttcf")) {
        if (data.size() < kHeader + 4) return "the collection header is cut short";
        offset = BigEndian(data, kHeader, 4);
    }
    // The size is at least kHeader by now, so the subtraction cannot wrap. This check in turn
    // keeps the one on the directory's size from wrapping.
    if (offset > data.size() - kHeader) return "the font header lies beyond the end of the file";
    const std::size_t tables = BigEndian(data, offset + 4, 2);
    if (tables == 0) return "the font lists no tables";
    if (tables * kRecord > data.size() - offset - kHeader)
        return "the table directory is cut short";
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = offset + kHeader + i * kRecord;
        const std::size_t start = BigEndian(data, record + 8, 4),
                          length = BigEndian(data, record + 12, 4);
        // Table offsets count from the start of the file, also in a collection. Comparing the
        // length with what remains after start avoids a sum that could overflow where std::size_t
        // has 32 bits.
        if (start > data.size() || length > data.size() - start)
            return "table " + std::to_string(i + 1) + " of " + std::to_string(tables) +
                   " lies beyond the end of the file";
    }
    return {};
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path, GlyphPageShape pages) {
    std::unique_ptr<Font> font;
    try {
        // The constructor is private, so std::make_unique cannot be used here.
        font.reset(new Font(path, pages));
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot open font " + std::string(error.what()));
    }
    const Bytes data = font->file_.Bytes();
    // Must come before the first stb_truetype call, which would follow the file's offsets
    // unchecked.
    if (const std::string damage = SfntDamage(data); !damage.empty())
        throw std::runtime_error("font " + path + " is damaged: " + damage);
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&font->info_->info, data.data(), offset) == 0) {
        throw std::runtime_error("font " + path +
                                 " is not a TrueType or OpenType font stb_truetype can read");
    }
    return font;
}

Font::Font(const std::string& path, GlyphPageShape pages)
    : file_(path), info_(std::make_unique<FontInfo>()), atlas_(pages) {}

// FontInfo is complete only in this file, and the unique_ptr needs the whole type to delete it.
Font::~Font() = default;

// Pixels per font unit: at 32 pixels and 1000 units to the em the scale is 0.032, so an advance of
// 500 units becomes 16 pixels.
float Font::Scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&info_->info, static_cast<float>(pixelSize));
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
    // The size fills the upper 32 bits and the code point the lower, so one character at two sizes
    // makes two entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
        it = glyphs_.emplace(key, Rasterise(codePoint, pixelSize)).first;
    }
    // References to unordered_map elements survive rehashing, so glyphs handed out earlier stay
    // valid as the cache grows.
    return it->second;
}

Font::Glyph Font::Rasterise(char32_t codePoint, int pixelSize) {
    const stbtt_fontinfo* info = &info_->info;
    const int index = stbtt_FindGlyphIndex(info, static_cast<int>(codePoint));
    const float scale = Scale(pixelSize);
    Glyph glyph;
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
    glyph.advance = advance * scale;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A space ends here with its advance set and page still -1; it is cached like any other glyph
    // but takes no room in the atlas.
    if (width <= 0 || height <= 0) {
        return glyph;
    }
    scratch_.assign(static_cast<std::size_t>(width) * height, 0);
    stbtt_MakeGlyphBitmap(info, scratch_.data(), width, height, width, scale, scale, index);
    const GlyphAtlas::Slot slot = atlas_.Add(width, height, scratch_.data(), width);
    const float pageW = static_cast<float>(atlas_.PageWidth());
    const float pageH = static_cast<float>(atlas_.PageHeight(slot.page));
    glyph.page = slot.page;
    // stb's box is y-down from the baseline; ours is y-up.
    glyph.offsetMin = {static_cast<float>(x0), static_cast<float>(-y0 - slot.height)};
    glyph.offsetMax = {static_cast<float>(x0 + slot.width), static_cast<float>(-y0)};
    // v grows downwards within the page, so the glyph's bottom edge has the larger v.
    glyph.uvMin = {slot.x / pageW, (slot.y + slot.height) / pageH};
    glyph.uvMax = {(slot.x + slot.width) / pageW, slot.y / pageH};
    return glyph;
}

float Font::Advance(char32_t codePoint, int pixelSize) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->info,
                           stbtt_FindGlyphIndex(&info_->info, static_cast<int>(codePoint)),
                           &advance, &bearing);
    return advance * Scale(pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    return stbtt_GetCodepointKernAdvance(&info_->info, static_cast<int>(left),
                                         static_cast<int>(right)) *
           Scale(pixelSize);
}

Font::LineMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info_->info, &ascent, &descent, &lineGap);
    const float scale = Scale(pixelSize);
    return {ascent * scale, descent * scale, lineGap * scale};
}

bool Font::HasGlyph(char32_t codePoint) const {
    // Glyph index 0 is the font's missing-glyph entry, which stb_truetype returns for code points
    // the font does not map.
    return stbtt_FindGlyphIndex(&info_->info, static_cast<int>(codePoint)) != 0;
}

}  // namespace wd
