#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cassert>

namespace wd {
namespace {

// Empty texels between glyphs so linear filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) { assert(pageSize > 2 * kPadding); }

GlyphAtlas::Page& GlyphAtlas::NewPage() {
    Page page;
    page.rgba.assign(static_cast<std::size_t>(pageSize_) * pageSize_ * 4, 0);
    page.shelfY = kPadding;
    page.cursorX = kPadding;
    page.dirtyTop = 0;
    page.dirtyBottom = pageSize_;
    pages_.push_back(std::move(page));
    return pages_.back();
}

GlyphAtlas::Slot GlyphAtlas::Place(int width, int height) {
    if (pages_.empty()) {
        NewPage();
    }
    Page* page = &pages_.back();
    if (page->cursorX + width + kPadding > pageSize_) {
        page->shelfY += page->shelfHeight + kPadding;
        page->shelfHeight = 0;
        page->cursorX = kPadding;
    }
    if (page->shelfY + height + kPadding > pageSize_) {
        page = &NewPage();
    }
    const Slot slot{PageCount() - 1, page->cursorX, page->shelfY};
    page->cursorX += width + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return slot;
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, const std::uint8_t* coverage, int stride) {
    const int limit = pageSize_ - 2 * kPadding;
    const int w = std::min(width, limit);
    const int h = std::min(height, limit);
    const Slot slot = Place(w, h);
    Page& page = pages_[static_cast<std::size_t>(slot.page)];
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const std::uint8_t a = coverage[row * stride + col];
            std::uint8_t* texel =
                &page.rgba[(static_cast<std::size_t>(slot.y + row) * pageSize_ + slot.x + col) * 4];
            texel[0] = texel[1] = texel[2] = texel[3] = a;
        }
    }
    if (page.dirtyTop == page.dirtyBottom) {
        page.dirtyTop = slot.y;
        page.dirtyBottom = slot.y + h;
    } else {
        page.dirtyTop = std::min(page.dirtyTop, slot.y);
        page.dirtyBottom = std::max(page.dirtyBottom, slot.y + h);
    }
    return slot;
}

const Texture& GlyphAtlas::PageTexture(int index) {
    Page& page = pages_[static_cast<std::size_t>(index)];
    if (page.texture == nullptr) {
        page.texture = Texture::Blank(pageSize_, pageSize_);
        page.dirtyTop = 0;
        page.dirtyBottom = pageSize_;
    }
    if (page.dirtyBottom > page.dirtyTop) {
        page.texture->Update(0, page.dirtyTop, pageSize_, page.dirtyBottom - page.dirtyTop,
                             &page.rgba[static_cast<std::size_t>(page.dirtyTop) * pageSize_ * 4]);
        page.dirtyTop = page.dirtyBottom = 0;
    }
    return *page.texture;
}

}  // namespace wd
