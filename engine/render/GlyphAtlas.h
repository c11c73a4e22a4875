#pragma once
// Pages of rasterised glyphs, packed on shelves. A glyph waits on the CPU only until its
// page's texture is asked for, then goes to the GPU and is dropped here: laying out text
// needs no GL, and no page is kept twice. A full page opens another, so the atlas never runs
// out. Pages are wide and short: a screen's few texts fill a fraction of one, and a page
// cannot grow (its texels are only on the GPU, in a format that cannot be drawn into), so
// the atlas takes memory a short page at a time. A glyph taller than a page opens one of
// its own height, at most as tall as the page is wide.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace wd {

/// A glyph page's size in texels: every page is this wide, and this tall unless a glyph needs
/// more.
struct GlyphPageShape {
    int width = 1024;
    int height = 256;
};

class GlyphAtlas {
public:
    /// Where a glyph went: page, its top-left corner in page pixels, and the size it kept.
    struct Slot {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit GlyphAtlas(GlyphPageShape shape = {});

    /// Copies a coverage bitmap (one byte a pixel, `stride` bytes a row) in as white with that
    /// alpha, premultiplied. Bitmaps wider or taller than a page's width are cropped.
    Slot Add(int width, int height, const std::uint8_t* coverage, int stride);

    int PageWidth() const { return shape_.width; }
    int PageHeight(int page) const { return pages_[static_cast<std::size_t>(page)].height; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// The page's texture with every glyph added so far (needs GL).
    const Texture& PageTexture(int page);

private:
    /// A glyph not yet uploaded, with the clear ring around it that filtering reaches.
    struct Waiting {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::size_t offset = 0;  ///< where its texels start in the page's `waitingTexels`
    };
    struct Page {
        int height = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        std::vector<Waiting> waiting;
        std::vector<std::uint8_t> waitingTexels;
        std::shared_ptr<Texture> texture;
    };

    Slot Place(int width, int height);

    GlyphPageShape shape_;
    std::vector<Page> pages_;
};

}  // namespace wd
