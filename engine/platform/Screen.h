#pragma once
// The screen the game draws on: its size and the safe area (the part not covered by a
// notch or rounded corners), in pixels with the origin bottom-left.
#include "engine/core/Math.h"

namespace wd {

struct Screen {
    int width = 540;
    int height = 960;
    /// The safe area; the whole screen unless the device or --safe-area says otherwise.
    Rect safeArea{0, 0, 540, 960};

    void Resize(int w, int h, bool keepSafeArea = false) {
        width = w;
        height = h;
        if (!keepSafeArea) safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

}  // namespace wd
