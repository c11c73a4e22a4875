#pragma once
// The screen the game draws on: its size and the safe area (the part not covered by a
// notch or rounded corners), in pixels with the origin bottom-left.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace wd {

struct Screen {
    int width = 540;
    int height = 960;
    /// The safe area; the whole screen unless the device or --safe-area says otherwise.
    Rect safeArea{0, 0, 540, 960};

    /// A new size (a resized or turned window). The safe area keeps its distance from each
    /// edge, so a notch given by the device or --safe-area stays clear of; a whole-screen
    /// safe area stays whole.
    void Resize(int w, int h) {
        const float left = safeArea.x, bottom = safeArea.y;
        const float right = static_cast<float>(width) - (safeArea.x + safeArea.width);
        const float top = static_cast<float>(height) - (safeArea.y + safeArea.height);
        width = w;
        height = h;
        safeArea = {left, bottom, std::max(0.0f, static_cast<float>(w) - left - right),
                    std::max(0.0f, static_cast<float>(h) - bottom - top)};
    }

    /// Whether a picture of `w` x `h` texels, centred on the screen and drawn
    /// `pixelsPerTexel` pixels a texel, lands each texel on one pixel: the same size, and
    /// edges on edges (the picture and the screen both odd or both even, across and down).
    bool ShowsTexelForPixel(int w, int h, float pixelsPerTexel) const {
        return std::abs(pixelsPerTexel - 1) < 1e-4f && (w - width) % 2 == 0 &&
               (h - height) % 2 == 0;
    }
};

}  // namespace wd
