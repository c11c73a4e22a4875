#pragma once
// Where a world point shows on the 270 x 480 screen the scenario runs use (the camera shows
// 10 units of height), as "X Y" for a script's touch lines.
#include <string>

#include "tests/scenarios/SceneDump.h"

namespace wd::scenarios {

inline std::string ScreenPoint(float x, float y) {
    const float pixelsPerUnit = 48;
    return std::to_string(static_cast<int>(x * pixelsPerUnit + 135)) + " " +
           std::to_string(static_cast<int>(y * pixelsPerUnit + 240));
}

inline std::string ScreenPoint(const SceneNode& at) { return ScreenPoint(at.x, at.y); }

}  // namespace wd::scenarios
