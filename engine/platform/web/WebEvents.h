#pragma once
// Turns the page's events into the engine's input state and screen: touches on the canvas
// (each finger numbered as phones number them), the mouse (one more finger where the game
// reads touches: a touch laptop's touch pad), the window's size and the phone's
// orientation, and the page being hidden or shown again. The canvas' drawing buffer follows
// its size on the page times the device's pixel ratio; the safe area comes from the page's
// CSS env(safe-area-inset-*).
#include <functional>

#include "engine/core/Math.h"
#include "engine/platform/FingerNumbers.h"
#include "engine/platform/MousePointer.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenUiEvent;
struct EmscriptenOrientationChangeEvent;
struct EmscriptenVisibilityChangeEvent;

namespace wd {

class Input;
struct Screen;

class WebEvents {
public:
    /// Listens until destroyed (one at a time: it owns the page's html5.h listeners). `onVisible`
    /// hears `false` when the page is hidden (another tab, the home screen, the phone locked) and
    /// `true` when it shows again.
    WebEvents(Input& input, Screen& screen, std::function<void(bool visible)> onVisible);
    ~WebEvents();
    WebEvents(const WebEvents&) = delete;
    WebEvents& operator=(const WebEvents&) = delete;

    /// Fits the canvas and the screen to the page after a resize or a turn of the phone;
    /// call once a frame, before the frame runs.
    void FitScreen();
    /// Whether the browser reports a touch screen.
    static bool TouchScreenPresent();

    /// Drawing-buffer pixels per CSS pixel at most: a 3x phone would triple the pixels to
    /// fill for no picture a player can tell apart from 2x.
    static constexpr double kMaxPixelRatio = 2.0;

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnResize(int type, const EmscriptenUiEvent* event, void* self);
    static int OnOrientation(int type, const EmscriptenOrientationChangeEvent* event, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    /// A point on the canvas in CSS pixels from its top-left, as screen pixels from the
    /// bottom-left.
    Vec2 ToScreen(long cssX, long cssY) const;

    Input& input_;
    Screen& screen_;
    std::function<void(bool)> onVisible_;
    FingerNumbers fingers_;
    MousePointer mouse_;
    double pixelsPerCss_ = 1.0;
    bool fitPending_ = true;
};

}  // namespace wd
