/*
 * Wraps a framebuffer object around a blank texture, so that what is drawn can later be sampled.
 * Clear and ReadPixels bind the target themselves and leave it bound, so a caller that was drawing
 * elsewhere must bind its own target again; only the constructor puts the earlier binding back.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

#include "engine/render/Screenshot.h"

namespace wd {

RenderTexture::RenderTexture(int width, int height) : texture_(Texture::Blank(width, height)) {
    // Made while something else is being drawn (a pattern page mid-frame): leave its target bound.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Handle(),
                           0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws never runs the destructor, so the framebuffer is freed here;
        // the texture member releases itself.
        glDeleteFramebuffers(1, &framebuffer_);
        throw std::runtime_error("render texture " + std::to_string(width) + "x" +
                                 std::to_string(height) + " is incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

RenderTexture::~RenderTexture() { glDeleteFramebuffers(1, &framebuffer_); }

void RenderTexture::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, Width(), Height());
}

void RenderTexture::BindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void RenderTexture::Clear(Color color) const {
    Bind();
    // Colour is scaled by alpha: half-transparent red (1, 0, 0, 0.5) is stored as (0.5, 0, 0,
    // 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
    Bind();
    return Screenshot::ReadBoundFramebuffer(Width(), Height());
}

}  // namespace wd
