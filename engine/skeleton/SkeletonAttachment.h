#pragma once
// What a slot shows: a sprite or a mesh. Given the posed bones' world matrices (skeleton
// space) it appends its quads in that space.
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonQuad.h"

namespace wd {

class SkeletonAttachment {
public:
    virtual ~SkeletonAttachment() = default;
    /// Appends the attachment's quads, placed by the bones of `boneWorld` (one per bone;
    /// `bone` is the slot's) and tinted by `color`.
    virtual void Emit(const std::vector<Affine2D>& boneWorld, int bone, Color color,
                      std::vector<SkeletonQuad>& out) const = 0;
};

}  // namespace wd
