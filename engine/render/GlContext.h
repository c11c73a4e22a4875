#pragma once
// The OpenGL ES 2.0 context everything in engine/render draws with. One per process.

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace wd {

/// A window's place on the desktop in screen points: the position to ask for (the top-left
/// of its frame, where the window manager draws one) and the size of its client area.
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

class GlContext {
public:
    /// Asks SDL for a GLES 2.0 context with 8-bit RGBA; call before creating a window
    /// that will be handed to ForWindow. Windowed and Headless call it themselves.
    static void RequestEs2Attributes();

    /// A resizable window of the given size (portrait phone shape by default) with its context.
    /// Throws std::runtime_error with SDL's reason: a start-up error.
    static std::unique_ptr<GlContext> Windowed(const std::string& title, int width = 540,
                                               int height = 960);
    /// The same window at a given place (see WindowPlacement for choosing one).
    static std::unique_ptr<GlContext> Windowed(const std::string& title, const WindowRect& where);

    /// The usable area of each display (without panels and docks), in screen points, the
    /// first display first; none when the video driver cannot tell (offscreen).
    static std::vector<WindowRect> UsableDisplayAreas();

    /// A hidden window and its context, for SDL_VIDEODRIVER=offscreen runs and tests.
    /// Draw into a RenderTexture of the target size rather than the hidden window's surface.
    static std::unique_ptr<GlContext> Headless(int width, int height);

    /// A context on a window someone else made (with RequestEs2Attributes and SDL_WINDOW_OPENGL).
    /// The window stays theirs.
    static std::unique_ptr<GlContext> ForWindow(SDL_Window* window);

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return window_; }
    /// The drawable size in pixels (differs from the window size on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    /// Shows the back buffer. No-op meaning for hidden windows, harmless to call.
    void Present();
    /// Where the window is now, as the position to ask for to open at the same place again;
    /// while fullscreen, the place it had before.
    WindowRect Placement() const;
    /// Between a desktop-sized borderless window and the window it was (maximised again if
    /// it was maximised).
    void ToggleFullscreen();
    bool fullscreen() const;
    /// Back from the task bar if minimised, then to the front, as a launcher does for a game
    /// that is already open.
    void ComeForward();
    /// The icon the desktop shows for the window, from a PNG; false when it does not read.
    bool SetIcon(const std::string& pngFile);
    /// "GL_RENDERER" as the driver reports it (llvmpipe when headless).
    std::string RendererName() const;

private:
    GlContext(SDL_Window* window, bool ownsWindow);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsWindow_ = false;
    WindowRect beforeFullscreen_;
    bool maximisedBeforeFullscreen_ = false;
};

}  // namespace wd
