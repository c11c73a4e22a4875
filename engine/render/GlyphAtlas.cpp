#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cassert>

namespace wd {
namespace {

// Empty texels between glyphs so linear filtering never bleeds a neighbour in. Each glyph
// goes to the GPU with this ring around it, cleared: the filter at a glyph's edge reads it,
// and a new texture's texels are undefined until written.
constexpr int kPadding = 1;

// White with the glyph's coverage as its alpha, premultiplied, is the same grey level and
// alpha: read as (L, L, L, A), half the bytes of RGBA.
constexpr Texture::Format kFormat = Texture::Format::LuminanceAlpha;
constexpr std::size_t kTexelBytes = 2;

}  // namespace

GlyphAtlas::GlyphAtlas(GlyphPageShape shape) : shape_(shape) {
    assert(shape.width > 2 * kPadding && shape.height > 2 * kPadding);
}

GlyphAtlas::Slot GlyphAtlas::Place(int width, int height) {
    const auto newPage = [this, height]() -> Page& {
        Page& page = pages_.emplace_back();
        page.height = std::max(shape_.height, height + 2 * kPadding);
        page.shelfY = kPadding;
        page.cursorX = kPadding;
        return page;
    };
    Page* page = pages_.empty() ? &newPage() : &pages_.back();
    if (page->cursorX + width + kPadding > shape_.width) {
        page->shelfY += page->shelfHeight + kPadding;
        page->shelfHeight = 0;
        page->cursorX = kPadding;
    }
    if (page->shelfY + height + kPadding > page->height) {
        page = &newPage();
    }
    const Slot slot{PageCount() - 1, page->cursorX, page->shelfY, width, height};
    page->cursorX += width + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return slot;
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, const std::uint8_t* coverage, int stride) {
    const int limit = shape_.width - 2 * kPadding;
    const int w = std::min(width, limit);
    const int h = std::min(height, limit);
    const Slot slot = Place(w, h);
    Page& page = pages_[static_cast<std::size_t>(slot.page)];
    const Waiting glyph{slot.x - kPadding, slot.y - kPadding, w + 2 * kPadding, h + 2 * kPadding,
                        page.waitingTexels.size()};
    page.waitingTexels.resize(
        glyph.offset + static_cast<std::size_t>(glyph.width) * glyph.height * kTexelBytes, 0);
    std::uint8_t* const texels = &page.waitingTexels[glyph.offset];
    for (int row = 0; row < h; ++row) {
        const std::size_t ringed =
            static_cast<std::size_t>(row + kPadding) * glyph.width + kPadding;
        std::uint8_t* texel = texels + ringed * kTexelBytes;
        for (int col = 0; col < w; ++col, texel += kTexelBytes) {
            texel[0] = texel[1] = coverage[row * stride + col];
        }
    }
    page.waiting.push_back(glyph);
    return slot;
}

const Texture& GlyphAtlas::PageTexture(int index) {
    Page& page = pages_[static_cast<std::size_t>(index)];
    if (page.texture == nullptr) {
        page.texture = Texture::Blank(shape_.width, page.height, Texture::Wrap::Clamp, kFormat);
    }
    if (!page.waiting.empty()) {
        for (const Waiting& glyph : page.waiting) {
            page.texture->Update(glyph.x, glyph.y, glyph.width, glyph.height,
                                 &page.waitingTexels[glyph.offset]);
        }
        // The GPU holds them now; their memory goes back rather than waiting for the next.
        page.waiting = std::vector<Waiting>();
        page.waitingTexels = std::vector<std::uint8_t>();
    }
    return *page.texture;
}

}  // namespace wd
