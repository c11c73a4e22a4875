// GlContext in the browser: a WebGL 1 context on the page's canvas. The page sizes the
// canvas (WebEvents), and the browser shows each frame when the frame callback returns.
#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <stdexcept>

#include "engine/platform/web/WebCanvas.h"
#include "engine/render/GlContext.h"

namespace wd {

void GlContext::RequestEs2Attributes() {}

std::unique_ptr<GlContext> GlContext::Windowed(const std::string&, int, int) {
    return std::unique_ptr<GlContext>(new GlContext(nullptr, false));
}

std::unique_ptr<GlContext> GlContext::Headless(int, int) {
    throw std::runtime_error("the browser has no hidden window: draw on the page's canvas");
}

GlContext::GlContext(SDL_Window* window, bool ownsWindow)
    : window_(window), ownsWindow_(ownsWindow) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // an opaque canvas: the page behind it never shows through
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) throw std::runtime_error("this browser offers no WebGL on the page's canvas");
    emscripten_webgl_make_context_current(context);
    context_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(context));
}

GlContext::~GlContext() {
    emscripten_webgl_destroy_context(
        static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<std::intptr_t>(context_)));
}

void GlContext::DrawableSize(int& width, int& height) const {
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
}

void GlContext::Present() {}

std::string GlContext::RendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace wd
