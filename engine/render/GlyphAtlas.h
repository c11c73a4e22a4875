#pragma once
// Pages of rasterised glyphs. Glyphs are packed on shelves into CPU-side pages and uploaded
// when a page's texture is asked for, so laying out text needs no GL; a full page opens
// another, so the atlas never runs out.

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
    struct Page {
        std::vector<std::uint8_t> rgba;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
        int dirtyTop = 0;
        int dirtyBottom = 0;  ///< rows [dirtyTop, dirtyBottom) wait for upload
        std::shared_ptr<Texture> texture;
    };

    Page& NewPage();
    Slot Place(int width, int height);

    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace wd
