#pragma once
// How much a canvas authored at a reference resolution is scaled on a real screen: the
// logarithmic blend of the width and height ratios, `match` 0 following the width, 1 the
// height (the game uses 0.5: halfway), but never so large that the reference height would
// not fit: on a screen wider than the reference's shape (a tablet, a landscape window) the
// panels authored for that height still fit on it.
#include "engine/core/Math.h"

namespace wd {

/// Screen pixels per canvas unit.
float CanvasScaleFactor(Vec2 screen, Vec2 reference, float match);

}  // namespace wd
