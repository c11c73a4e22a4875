/*
 * Blends the screen's width and height ratios in log2 space and caps the result at the height
 * ratio.
 */
#include "engine/ui/CanvasScale.h"

#include <algorithm>
#include <cmath>

namespace wd {

float CanvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // For 2160 x 1920 against 1080 x 1920 the logs are 1 and 0; match 0.5 gives about 1.41, which
    // the cap lowers to 1.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::min(std::exp2(Lerp(logWidth, logHeight, match)), screen.y / reference.y);
}

}  // namespace wd
