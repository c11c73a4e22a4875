#include "engine/platform/SdlEvents.h"

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/platform/Screen.h"

namespace wd {

bool SdlEvents::TouchDevicePresent() { return SDL_GetNumTouchDevices() > 0; }

bool SdlEvents::Pump(Input& input, Screen& screen) {
    SDL_Event e;
    bool open = true;
    auto pixel = [&](float nx, float ny) {
        return Vec2{nx * static_cast<float>(screen.width), (1.0f - ny) * static_cast<float>(screen.height)};
    };
    auto mousePixel = [&](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(screen.height - y)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                screen.Resize(e.window.data1, e.window.data2);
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
            if (n >= 0) input.QueueTouch(n, Touch::Phase::Ended, pixel(e.tfinger.x, e.tfinger.y));
            fingers_.Release(e.tfinger.fingerId);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.QueueMouseMove(mousePixel(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.QueueMouseButton(e.type == SDL_MOUSEBUTTONDOWN, mousePixel(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: input.SetModifierHeld((SDL_GetModState() & KMOD_SHIFT) != 0); break;
        default: break;
        }
    }
    return open;
}

}  // namespace wd
