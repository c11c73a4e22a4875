#pragma once
// Clips everything drawn below its object to its RectTransform (a scroll view's viewport):
// quads are cut at the edge and touches outside it pass through.
#include "engine/core/Component.h"

namespace wd {

class RectMask2D : public Component {};

}  // namespace wd
