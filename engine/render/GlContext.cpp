#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <stb_image.h>

#include <stdexcept>

namespace wd {
namespace {

std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* CreateWindow(const std::string& title, int x, int y, int width, int height,
                         Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw SdlError("cannot start SDL video");
    }
    GlContext::RequestEs2Attributes();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), x, y, width, height, flags | SDL_WINDOW_OPENGL);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                       " window");
    }
    return window;
}

}  // namespace

void GlContext::RequestEs2Attributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Sprites are drawn back to front and nothing tests depth or stencil. SDL asks for a
    // depth buffer unless told not to: a screen's worth of memory, and with one llvmpipe no
    // longer drops the work an opaque tile covers (each frame's clear under the background).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::unique_ptr<GlContext> GlContext::Windowed(const std::string& title, int width, int height) {
    return Windowed(title,
                    WindowRect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height});
}

std::unique_ptr<GlContext> GlContext::Windowed(const std::string& title, const WindowRect& where) {
    SDL_Window* window = CreateWindow(title, where.x, where.y, where.w, where.h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return std::unique_ptr<GlContext>(new GlContext(window, true));
}

std::vector<WindowRect> GlContext::UsableDisplayAreas() {
    std::vector<WindowRect> areas;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0)
            areas.push_back({area.x, area.y, area.w, area.h});
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return areas;
}

std::unique_ptr<GlContext> GlContext::Headless(int width, int height) {
    SDL_Window* window = CreateWindow("whiskerdrift-offscreen", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
    return std::unique_ptr<GlContext>(new GlContext(window, true));
}

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window) {
    return std::unique_ptr<GlContext>(new GlContext(window, false));
}

GlContext::GlContext(SDL_Window* window, bool ownsWindow)
    : window_(window), ownsWindow_(ownsWindow) {
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        const std::runtime_error error = SdlError("cannot create an OpenGL ES 2.0 context");
        if (ownsWindow_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        throw error;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Vsync where the platform offers it; offscreen has none and that is fine.
    SDL_GL_SetSwapInterval(1);
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(context_);
    if (ownsWindow_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlContext::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlContext::Present() { SDL_GL_SwapWindow(window_); }

WindowRect GlContext::Placement() const {
    if (fullscreen()) return beforeFullscreen_;
    WindowRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    // SDL reports the client area's corner; a window manager places the frame at the asked
    // position, so the frame's corner is what brings the window back to the same place.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        r.x -= left;
        r.y -= top;
    }
    return r;
}

bool GlContext::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GlContext::ToggleFullscreen() {
    if (fullscreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        // SDL gives back the window it had before it was maximised: a maximised window sent
        // to full screen and back came back small.
        if (maximisedBeforeFullscreen_) SDL_MaximizeWindow(window_);
        return;
    }
    beforeFullscreen_ = Placement();
    maximisedBeforeFullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlContext::ComeForward() {
    // Restoring a window that is not minimised would take it out of its maximised state.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

bool GlContext::SetIcon(const std::string& pngFile) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(pngFile.c_str(), &width, &height, &channels, 4);
    if (!pixels) return false;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (icon) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
    return icon != nullptr;
}

std::string GlContext::RendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace wd
