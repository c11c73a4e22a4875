/*
 * Drains SDL's event queue once per Pump and sorts what it finds. Touches and mouse moves go to
 * Input as pixels with the origin bottom-left, window changes update the Screen and the focus
 * flags, and keys and the wheel add up in requests_. Fingers and the mouse share fingers_, so both
 * draw their touch numbers from one pool. Each Pump clears requests_, so the window loop has to
 * read them before the next one.
 */
#include "engine/platform/SdlEvents.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/platform/Screen.h"

namespace wd {

bool SdlEvents::TouchDevicePresent() { return SDL_GetNumTouchDevices() > 0; }

// With a null event SDL leaves the arriving event in its queue, so the next Pump still sees it.
void SdlEvents::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

Vec2 SdlEvents::PointToPixel(int x, int y, int windowWidth, int windowHeight,
                             const Screen& screen) {
    // Without a window size (none known yet) points are taken as pixels.
    const float sx =
        windowWidth > 0 ? static_cast<float>(screen.width) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0
                         ? static_cast<float>(screen.height) / static_cast<float>(windowHeight)
                         : 1.0f;
    // SDL counts y downwards and the screen upwards, hence the subtraction. On a 540 x 960 screen
    // shown in a 270 x 480 window both scales are 2, so point (10, 20) becomes pixel (20, 920).
    return {static_cast<float>(x) * sx,
            static_cast<float>(screen.height) - static_cast<float>(y) * sy};
}

void SdlEvents::WindowEvent(const SDL_WindowEvent& e, Screen& screen) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The screen is in drawable pixels; the event tells the size in window points.
            int w = e.data1, h = e.data2;
            // If the window can no longer be found, the size from the event stands in.
            if (SDL_Window* window = SDL_GetWindowFromID(e.windowID))
                SDL_GL_GetDrawableSize(window, &w, &h);
            screen.Resize(w, h);
            requests_.redraw = true;
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        // Clears only the minimised flag: the game stays paused while focused_ is still false.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            requests_.redraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            requests_.redraw = true;
            break;
        default:
            break;
    }
    // SDL keeps the screen saver and the screen's lock away while a window is open: in front
    // the player is playing, but a game left in the background or minimised must not keep the
    // machine from locking.
    if (paused())
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool SdlEvents::KeyDown(const SDL_KeyboardEvent& e) {
    // A key held down sends repeats; without this, holding Escape would go back many times and
    // holding F11 would flip the window to and fro.
    if (e.repeat) return false;
    const SDL_Keycode key = e.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) ++requests_.back;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key == SDLK_F11 || (enter && (e.keysym.mod & KMOD_ALT) != 0)) ++requests_.toggleFullscreen;
    // Ctrl+Q closes the window, as it closes a desktop's other programs.
    return key == SDLK_q && (e.keysym.mod & KMOD_CTRL) != 0;
}

bool SdlEvents::Pump(Input& input, Screen& screen) {
    SDL_Event e;
    bool open = true;
    requests_ = {};
    // SDL gives finger positions as fractions of the window from its top left: (0.25, 0.25) on a
    // 540 x 960 screen is pixel (135, 720). The screen is held by reference, so touches that
    // follow a resize in the same Pump use the new size.
    auto pixel = [&](float nx, float ny) {
        return Vec2{nx * static_cast<float>(screen.width),
                    (1.0f - ny) * static_cast<float>(screen.height)};
    };
    auto mousePixel = [&](Uint32 windowId, int x, int y) {
        int w = 0, h = 0;
        // Without a window the size stays 0 and PointToPixel takes the points as pixels.
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
        return PointToPixel(x, y, w, h, screen);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                WindowEvent(e.window, screen);
                // A button let go over another window never reaches this one: what it held
                // would follow the pointer when the player comes back. Let go of it now.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouse_.held())
                    mouse_.Button(input, fingers_, false, mouse_.at());
                break;
            case SDL_KEYDOWN:
                if (KeyDown(e.key)) open = false;
                // Read from SDL's modifier state, not from the key in the event: with both Shift
                // keys down, letting go of one keeps the modifier held.
                input.SetModifierHeld((SDL_GetModState() & KMOD_SHIFT) != 0);
                break;
            case SDL_KEYUP:
                input.SetModifierHeld((SDL_GetModState() & KMOD_SHIFT) != 0);
                break;
            case SDL_MOUSEWHEEL:
                // A flipped wheel reports its direction reversed, so the sign is turned back to
                // keep scrolling up positive.
                requests_.wheel += static_cast<float>(
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_FINGERDOWN:
                input.QueueTouch(fingers_.Take(e.tfinger.fingerId), Touch::Phase::Began,
                                 pixel(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION: {
                int n = fingers_.Take(e.tfinger.fingerId);
                input.QueueTouch(n, Touch::Phase::Moved, pixel(e.tfinger.x, e.tfinger.y));
                break;
            }
            case SDL_FINGERUP: {
                int n = fingers_.Find(e.tfinger.fingerId);
                // A finger that has no number queues no Ended.
                if (n >= 0)
                    input.QueueTouch(n, Touch::Phase::Ended, pixel(e.tfinger.x, e.tfinger.y));
                // Released only after its number has been used for the Ended touch, since a freed
                // number may go to the next finger.
                fingers_.Release(e.tfinger.fingerId);
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    mouse_.Move(input, fingers_,
                                mousePixel(e.motion.windowID, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    mouse_.Button(input, fingers_, e.type == SDL_MOUSEBUTTONDOWN,
                                  mousePixel(e.button.windowID, e.button.x, e.button.y));
                break;
            default:
                break;
        }
    }
    // A request to close does not stop the loop: the events queued behind it are still handled.
    return open;
}

}  // namespace wd
