#pragma once
// A sprite placed on its slot's bone: an offset, a rotation and a scale in the bone's space.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAttachment.h"

namespace wd {

class SpriteAttachment : public SkeletonAttachment {
public:
    /// `sprite` is shared (an atlas sprite can be wrapped without owning it).
    SpriteAttachment(std::shared_ptr<const Sprite> sprite, Vec2 offset = {}, float rotation = 0,
                     Vec2 scale = {1, 1});

    const Sprite& sprite() const { return *sprite_; }
    /// The placement in the bone's space.
    const Affine2D& placement() const { return placement_; }

    void Emit(const std::vector<Affine2D>& boneWorld, int bone, Color color,
              std::vector<SkeletonQuad>& out) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    Affine2D placement_;
};

}  // namespace wd
