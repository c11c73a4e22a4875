#include "engine/render/PatternAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>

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

PatternAtlas::Place PatternAtlas::PlaceOf(const Texture& pattern) {
    const auto found = places_.find(pattern.Serial());
    if (found != places_.end()) return found->second;
    int x = 0, y = 0;
    const std::size_t page =
        PageWithRoom(pattern.Width() + 2 * kBorder, pattern.Height() + 2 * kBorder, x, y);
    const Texture& texture = *pages_[page].target->ColorTexture();
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    const Place place{&texture, static_cast<float>(x + kBorder) / w,
                      static_cast<float>(y + kBorder) / h, static_cast<float>(pattern.Width()) / w,
                      static_cast<float>(pattern.Height()) / h};
    places_.emplace(pattern.Serial(), place);
    pending_.push_back({&pattern, page, x, y});
    return place;
}

std::size_t PatternAtlas::PageWithRoom(int width, int height, int& x, int& y) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        const int size = page.target->Width();
        if (page.shelfX + width > size) {  // the row is full: start the next above it
            page.shelfX = 0;
            page.shelfY += page.shelfHeight;
            page.shelfHeight = 0;
        }
        if (page.shelfX + width <= size && page.shelfY + height <= size) {
            x = page.shelfX;
            y = page.shelfY;
            page.shelfX += width;
            page.shelfHeight = std::max(page.shelfHeight, height);
            return i;
        }
    }
    const int size = PageSizeFor(width, height);
    pages_.push_back({std::make_unique<RenderTexture>(size, size), width, 0, height});
    x = 0;
    y = 0;
    return pages_.size() - 1;
}

void PatternAtlas::Flush() {
    if (pending_.empty()) return;
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glDisable(GL_BLEND);
    copyShader_->Use();
    glUniform1i(copyShader_->Location("u_source"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
    for (GLuint a = 0; a < Shader::AttributeMax; ++a) {
        if (a == Shader::Position || a == Shader::Uv)
            glEnableVertexAttribArray(a);
        else
            glDisableVertexAttribArray(a);
    }
    for (const Pending& copy : pending_) Copy(copy);
    pending_.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (blend) glEnable(GL_BLEND);
}

void PatternAtlas::Copy(const Pending& copy) const {
    const RenderTexture& target = *pages_[copy.page].target;
    target.Bind();
    const float size = static_cast<float>(target.Width());
    const float w = static_cast<float>(copy.pattern->Width()),
                h = static_cast<float>(copy.pattern->Height());
    // The slot, border included, in clip space; its texture coordinates run past 0 and 1 by
    // the border, so the pattern's own wrapping fills the border from the opposite edges.
    const float x0 = static_cast<float>(copy.x) / size * 2 - 1,
                y0 = static_cast<float>(copy.y) / size * 2 - 1;
    const float x1 = x0 + (w + 2 * kBorder) / size * 2, y1 = y0 + (h + 2 * kBorder) / size * 2;
    const float u0 = -kBorder / w, v0 = -kBorder / h, u1 = 1 + kBorder / w, v1 = 1 + kBorder / h;
    const float vertices[] = {x0, y0, u0, v0, x1, y0, u1, v0, x1, y1, u1, v1, x0, y1, u0, v1};
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    glVertexAttribPointer(Shader::Position, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(Shader::Uv, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindTexture(GL_TEXTURE_2D, copy.pattern->Handle());
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

}  // namespace wd
