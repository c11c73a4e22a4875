/*
 * Draws a sprite as a single quad that follows one bone. The placement is composed once in the
 * constructor, so Emit only has to combine it with the bone's current matrix.
 */
#include "engine/skeleton/SpriteAttachment.h"

#include <cassert>

namespace wd {

SpriteAttachment::SpriteAttachment(std::shared_ptr<const Sprite> sprite, Vec2 offset,
                                   float rotation, Vec2 scale)
    : sprite_(std::move(sprite)), placement_(Affine2D::Compose(offset, rotation, scale)) {
    assert(sprite_ != nullptr);
}

void SpriteAttachment::Emit(const std::vector<Affine2D>& boneWorld, int bone, Color color,
                            std::vector<SkeletonQuad>& out) const {
    // The placement applies first, then the bone. `bone` must be a valid index into `boneWorld`.
    const Affine2D m = boneWorld[static_cast<size_t>(bone)] * placement_;
    const Vec2 lo = sprite_->LocalMin(), hi = sprite_->LocalMax();
    const Vec2 uvLo = sprite_->UvMin(), uvHi = sprite_->UvMax();
    SkeletonQuad q;
    // Each corner is transformed separately because a rotated sprite is no longer axis-aligned;
    // positions and texture coordinates must keep the same corner order.
    q.position[0] = m.Apply(lo);
    q.position[1] = m.Apply({hi.x, lo.y});
    q.position[2] = m.Apply(hi);
    q.position[3] = m.Apply({lo.x, hi.y});
    q.uv[0] = uvLo;
    q.uv[1] = {uvHi.x, uvLo.y};
    q.uv[2] = uvHi;
    q.uv[3] = {uvLo.x, uvHi.y};
    q.color = color;
    // The quad borrows texture and mask by pointer, so both must outlive it.
    q.texture = &sprite_->GetTexture();
    q.mask = sprite_->Mask();
    out.push_back(q);
}

}  // namespace wd
