/*
 * Packs textures into shared pages in two stages. PlaceOf books a slot, opening or enlarging a
 * page if it must, and queues a copy; Flush later moves the texels with GL. The queue must run in
 * order, because a page can outgrow its texture between two placements: tiles queued for the old
 * texture have to land there before that texture is copied into its successor. Queue entries hold
 * raw pointers, so a replaced texture is kept in outgrown_ until Flush has finished with it.
 */
#include "engine/render/PatternAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace wd {
namespace {

const char* const kCopyVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(
precision mediump float;
uniform sampler2D u_source;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_source, v_uv);
}
)";

/// A page's width and greatest height.
int PageSizeFor(int width, int height) {
    int size = PatternAtlas::kPageSize;
    while (size < width || size < height) size *= 2;
    return size;
}

}  // namespace

PatternAtlas::PatternAtlas()
    : copyShader_(std::make_unique<Shader>("pattern copy", kCopyVertex, kCopyFragment)) {
    glGenBuffers(1, &copyBuffer_);
}

PatternAtlas::~PatternAtlas() { glDeleteBuffers(1, &copyBuffer_); }

void PatternAtlas::Reserve(int count, int size) {
    int& reserved = reservedCounts_[size];
    reserved = std::max(reserved, count);
    reservedHeight_ = 0;
    for (const auto& [tileSize, tiles] : reservedCounts_) {
        const int slot = tileSize + 2 * kBorder;
        // At least one per row, so a slot wider than kPageSize does not lead to a division by zero
        // below. Ten tiles of 128 take slots of 132, seven to a row, hence (10 + 6) / 7 = 2 rows
        // and 264 texels.
        const int perRow = std::max(1, kPageSize / slot);
        reservedHeight_ += (tiles + perRow - 1) / perRow * slot;
    }
    reservedHeight_ = std::min(kPageSize, reservedHeight_);
}

PatternAtlas::Place PatternAtlas::PlaceOf(const Texture& pattern) {
    return PlaceOf(pattern, nullptr);
}

PatternAtlas::Place PatternAtlas::PlaceOf(const Texture& pattern,
                                          const std::uint8_t* premultiplied) {
    const auto found = slots_.find(pattern.Serial());
    if (found != slots_.end()) return PlaceIn(found->second);
    int x = 0, y = 0;
    const std::size_t page =
        PageWithRoom(pattern.Width() + 2 * kBorder, pattern.Height() + 2 * kBorder, x, y);
    // The slot records the tile's own corner, inside the border, while the queued copy keeps the
    // border's corner. The copy's target is looked up after PageWithRoom, which may just have
    // replaced it.
    const Slot slot{page, x + kBorder, y + kBorder, pattern.Width(), pattern.Height()};
    slots_.emplace(pattern.Serial(), slot);
    pending_.push_back({&pattern, premultiplied, nullptr, pages_[page].target.get(), x, y});
    return PlaceIn(slot);
}

PatternAtlas::Place PatternAtlas::PlaceIn(const Slot& slot) const {
    return {pages_[slot.page].target->ColorTexture().get(), slot.x, slot.y, slot.width,
            slot.height};
}

std::size_t PatternAtlas::PageWithRoom(int width, int height, int& x, int& y) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        const int size = page.target->Width();
        for (Shelf& shelf : page.shelves) {
            if (shelf.height != height || shelf.x + width > size) continue;
            x = shelf.x;
            y = shelf.y;
            shelf.x += width;
            return i;
        }
        // The page's width is also its greatest height; a slot that fits under that limit but not
        // in the present height makes the page grow first.
        if (width <= size && page.top + height <= size) {
            if (page.top + height > page.target->Height()) Grow(i, page.top + height);
            page.shelves.push_back({page.top, height, width});
            x = 0;
            y = page.top;
            page.top += height;
            return i;
        }
    }
    const int size = PageSizeFor(width, height);
    pages_.push_back({std::make_unique<RenderTexture>(size, height), {{0, height, width}}, height});
    x = 0;
    y = 0;
    return pages_.size() - 1;
}

void PatternAtlas::Grow(std::size_t index, int height) {
    Page& page = pages_[index];
    const int size = page.target->Width();
    // With 264 texels reserved, a page 132 tall that needs a second row goes to 264; a third row
    // needs 396 and takes it to its full width, 1024.
    auto successor =
        std::make_unique<RenderTexture>(size, height <= reservedHeight_ ? reservedHeight_ : size);
    // Queued behind the tiles already bound for the old texture and ahead of those that will go to
    // the new one.
    pending_.push_back({nullptr, nullptr, page.target.get(), successor.get(), 0, 0});
    outgrown_.push_back({std::move(page.target), index});
    page.target = std::move(successor);
}

// An outgrown page stores an index, not its direct successor, so a page that grew twice is
// resolved in one step; an unknown pointer comes back unchanged.
const Texture* PatternAtlas::PageNow(const Texture* page) const {
    for (const Outgrown& old : outgrown_)
        if (old.target->ColorTexture().get() == page)
            return pages_[old.page].target->ColorTexture().get();
    return page;
}

void PatternAtlas::Flush() {
    if (pending_.empty()) return;
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    // With blending off, translucent texels replace what is in the page rather than mix with it.
    glDisable(GL_BLEND);
    copyShader_->Use();
    glUniform1i(copyShader_->Location("u_source"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
    // Attribute arrays left on by other drawing would still be read by the draw call, so those
    // unused here are switched off.
    for (GLuint a = 0; a < Shader::AttributeMax; ++a) {
        if (a == Shader::Position || a == Shader::Uv)
            glEnableVertexAttribArray(a);
        else
            glDisableVertexAttribArray(a);
    }
    for (const Pending& copy : pending_) {
        if (copy.pattern == nullptr)
            CopyPage(copy);
        else if (!SendPattern(copy))
            DrawPattern(copy);
    }
    pending_.clear();
    outgrown_.clear();
    // Framebuffer, viewport and blending are put back; the program, array buffer, attribute arrays
    // and texture binding stay changed.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (blend) glEnable(GL_BLEND);
}

bool PatternAtlas::SendPattern(const Pending& copy) {
    const Texture& pattern = *copy.pattern;
    if (pattern.GetFormat() != Texture::Format::Rgba) return false;
    const std::uint8_t* texels = copy.texels;
    std::optional<Texture::Decoded> decoded;
    if (texels == nullptr) {
        try {
            decoded = pattern.TakeTexels();
        } catch (const std::runtime_error&) {
            return false;  // drawn instead, where its texture says why it shows nothing
        }
        // The slot is sized by the pattern's own size; texels of another size are drawn in.
        if (!decoded || decoded->width != pattern.Width() || decoded->height != pattern.Height())
            return false;
        texels = decoded->texels.get();
    }
    const int w = pattern.Width(), h = pattern.Height();
    const int tileW = w + 2 * kBorder, tileH = h + 2 * kBorder;
    // Each border texel is the pattern's texel on the opposite edge, as a repeating
    // texture would wrap there.
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileW) * tileH * 4);
    for (int y = 0; y < tileH; ++y) {
        // With h = 64, row 0 takes source row 62, row 2 takes row 0 and row 66 takes row 0 again.
        // Adding h keeps the left operand of % from going negative in the first border rows.
        const int fromY = (y - kBorder + h) % h;
        for (int x = 0; x < tileW; ++x) {
            const int fromX = (x - kBorder + w) % w;
            std::copy_n(texels + (static_cast<std::size_t>(fromY) * w + fromX) * 4, 4,
                        tile.data() + (static_cast<std::size_t>(y) * tileW + x) * 4);
        }
    }
    glBindTexture(GL_TEXTURE_2D, copy.into->ColorTexture()->Handle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, copy.x, copy.y, tileW, tileH, GL_RGBA, GL_UNSIGNED_BYTE,
                    tile.data());
    return true;
}

void PatternAtlas::DrawPattern(const Pending& copy) const {
    const RenderTexture& target = *copy.into;
    target.Bind();
    const float width = static_cast<float>(target.Width());
    const float height = static_cast<float>(target.Height());
    const float w = static_cast<float>(copy.pattern->Width()),
                h = static_cast<float>(copy.pattern->Height());
    // The slot, border included, in clip space; its texture coordinates run past 0 and 1 by
    // the border, so the pattern's own wrapping fills the border from the opposite edges.
    const float x0 = static_cast<float>(copy.x) / width * 2 - 1,
                y0 = static_cast<float>(copy.y) / height * 2 - 1;
    const float x1 = x0 + (w + 2 * kBorder) / width * 2, y1 = y0 + (h + 2 * kBorder) / height * 2;
    // For a 128-wide tile at x = 132 on a 1024-wide page, x0 is about -0.742 and x1 about -0.484,
    // while u runs from -0.0156 to 1.0156: 132 texels across 132 pixels, so each pixel samples a
    // texel's centre.
    const float u0 = -kBorder / w, v0 = -kBorder / h, u1 = 1 + kBorder / w, v1 = 1 + kBorder / h;
    const float vertices[] = {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y1, u0, v1};
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(Shader::Uv, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindTexture(GL_TEXTURE_2D, copy.pattern->Handle());
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void PatternAtlas::CopyPage(const Pending& copy) {
    // Texel for texel from the outgrown page's framebuffer: no filtering, nothing rounded.
    copy.from->Bind();
    // The copy reads from the bound framebuffer and writes to the bound texture, so both bindings
    // must precede it.
    glBindTexture(GL_TEXTURE_2D, copy.into->ColorTexture()->Handle());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, copy.from->Width(), copy.from->Height());
}

}  // namespace wd
