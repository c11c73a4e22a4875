#pragma once
// One textured quad of a posed skeleton, in the skeleton's own space (its object's local
// space): what the skeleton draws and what its mesh bounds are measured over.
#include "engine/core/Math.h"

namespace wd {

class Texture;

struct SkeletonQuad {
    /// Corners: bottom-left, bottom-right, top-right, top-left of the source region.
    Vec2 position[4];
    Vec2 uv[4];
    Color color;
    const Texture* texture = nullptr;
    const Texture* mask = nullptr;
};

}  // namespace wd
