#pragma once
// Pages of rasterised glyphs, packed on shelves. A glyph waits on the CPU only until its
// page's texture is asked for, then goes to the GPU and is dropped here: laying out text
// needs no GL, and no page is kept twice. A full page opens another, so the atlas never runs
// out.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace wd {

class GlyphAtlas {
public:
    /// Where a glyph went: page and its top-left corner in page pixels.
    struct Slot {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    explicit GlyphAtlas(int pageSize = 1024);

    /// Copies a coverage bitmap (one byte a pixel, `stride` bytes a row) in as white with that
    /// alpha, premultiplied. Bitmaps larger than a page are cropped.
    Slot Add(int width, int height, const std::uint8_t* coverage, int stride);

    int PageSize() const { return pageSize_; }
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
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        std::vector<Waiting> waiting;
        std::vector<std::uint8_t> waitingTexels;
        std::shared_ptr<Texture> texture;
    };

    Slot Place(int width, int height);

    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace wd
