#include "engine/platform/web/WebEvents.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/web/WebCanvas.h"

// clang-format off
// The safe area's insets in CSS pixels (top, right, bottom, left), read from the page's probe
// element whose padding is env(safe-area-inset-*): CSS is the only place browsers give them.
EM_JS(void, wd_safe_area_insets, (double* insets), {
    var probe = document.getElementById("safe-area-probe");
    var style = probe ? getComputedStyle(probe) : null;
    var sides = ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"];
    for (var i = 0; i < 4; ++i)
        HEAPF64[(insets >> 3) + i] = style ? (parseFloat(style[sides[i]]) || 0) : 0;
});

EM_JS(int, wd_touch_screen_present, (), {
    return (navigator.maxTouchPoints > 0 || "ontouchstart" in window) ? 1 : 0;
});
// clang-format on

namespace wd {

namespace {
// Callbacks run on the page's one thread, between frames.
const pthread_t kThread = EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD;
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
const char* const kDocument = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
}  // namespace

WebEvents::WebEvents(Input& input, Screen& screen, std::function<void(bool visible)> onVisible)
    : input_(input), screen_(screen), onVisible_(std::move(onVisible)) {
    // Handled touches are not turned into mouse events by the browser, nor into scrolling.
    emscripten_set_touchstart_callback_on_thread(kCanvas, this, true, &WebEvents::OnTouch, kThread);
    emscripten_set_touchmove_callback_on_thread(kCanvas, this, true, &WebEvents::OnTouch, kThread);
    emscripten_set_touchend_callback_on_thread(kCanvas, this, true, &WebEvents::OnTouch, kThread);
    emscripten_set_touchcancel_callback_on_thread(kCanvas, this, true, &WebEvents::OnTouch,
                                                  kThread);
    emscripten_set_mousedown_callback_on_thread(kCanvas, this, true, &WebEvents::OnMouse, kThread);
    // Moves and the release are heard on the whole document, so a drag off the canvas ends.
    emscripten_set_mousemove_callback_on_thread(kDocument, this, true, &WebEvents::OnMouse,
                                                kThread);
    emscripten_set_mouseup_callback_on_thread(kDocument, this, true, &WebEvents::OnMouse, kThread);
    emscripten_set_resize_callback_on_thread(kWindow, this, true, &WebEvents::OnResize, kThread);
    emscripten_set_orientationchange_callback_on_thread(this, true, &WebEvents::OnOrientation,
                                                        kThread);
    emscripten_set_visibilitychange_callback_on_thread(this, true, &WebEvents::OnVisibility,
                                                       kThread);
    FitScreen();
}

// The page's only listeners are these, so removing every html5.h listener removes ours.
WebEvents::~WebEvents() { emscripten_html5_remove_all_event_listeners(); }

bool WebEvents::TouchScreenPresent() { return wd_touch_screen_present() != 0; }

void WebEvents::FitScreen() {
    if (!fitPending_) return;
    fitPending_ = false;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    pixelsPerCss_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelsPerCss_)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelsPerCss_)));
    emscripten_set_canvas_element_size(kCanvas, width, height);

    double insets[4] = {0, 0, 0, 0};  // top, right, bottom, left
    wd_safe_area_insets(insets);
    for (double& inset : insets) inset *= pixelsPerCss_;
    screen_.Resize(width, height);
    screen_.safeArea = {static_cast<float>(insets[3]), static_cast<float>(insets[2]),
                        static_cast<float>(std::max(0.0, width - insets[1] - insets[3])),
                        static_cast<float>(std::max(0.0, height - insets[0] - insets[2]))};
}

Vec2 WebEvents::ToScreen(long cssX, long cssY) const {
    return {static_cast<float>(cssX * pixelsPerCss_),
            static_cast<float>(screen_.height - cssY * pixelsPerCss_)};
}

int WebEvents::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& events = *static_cast<WebEvents*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        Vec2 p = events.ToScreen(t.targetX, t.targetY);
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                events.input_.QueueTouch(events.fingers_.Take(t.identifier), Touch::Phase::Began,
                                         p);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                events.input_.QueueTouch(events.fingers_.Take(t.identifier), Touch::Phase::Moved,
                                         p);
                break;
            default: {
                int finger = events.fingers_.Find(t.identifier);
                bool cancelled = type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
                if (finger >= 0)
                    events.input_.QueueTouch(
                        finger, cancelled ? Touch::Phase::Canceled : Touch::Phase::Ended, p);
                events.fingers_.Release(t.identifier);
            }
        }
    }
    return EM_TRUE;
}

int WebEvents::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& events = *static_cast<WebEvents*>(self);
    // Page coordinates serve for the document-wide events too: the canvas fills the page
    // from its top-left corner.
    Vec2 p = events.ToScreen(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // A button let go outside the page (over another window that took the focus) sends
        // no mouseup: a move with the button up ends the hold there.
        if (events.mouse_.held() && (event->buttons & 1) == 0)
            events.mouse_.Button(events.input_, events.fingers_, false, p);
        events.mouse_.Move(events.input_, events.fingers_, p);
        return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    events.mouse_.Button(events.input_, events.fingers_, type == EMSCRIPTEN_EVENT_MOUSEDOWN, p);
    return EM_TRUE;
}

int WebEvents::OnResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebEvents*>(self)->fitPending_ = true;
    return EM_FALSE;
}

int WebEvents::OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* self) {
    static_cast<WebEvents*>(self)->fitPending_ = true;
    return EM_FALSE;
}

int WebEvents::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& events = *static_cast<WebEvents*>(self);
    if (events.onVisible_) events.onVisible_(!event->hidden);
    return EM_FALSE;
}

}  // namespace wd
