/*
 * Drives a skeleton from its animation state and submits the result as quads. Tick advances the
 * state, and Pose then refreshes mesh_, which both localBounds and Submit read. Object movement is
 * applied only in Submit, so it needs no new pose.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderContext.h"

namespace wd {

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    skeleton_ = std::make_unique<Skeleton>(data);
    // The move must come last, since the skeleton above takes its share from the same pointer.
    state_ = std::make_unique<AnimationState>(std::move(data));
    skeleton_->BuildQuads(mesh_);
}

Rect SkeletonAnimation::localBounds() const {
    if (mesh_.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vec2 lo = mesh_.front().position[0], hi = lo;
    for (const SkeletonQuad& q : mesh_) {
        for (const Vec2& p : q.position) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SkeletonAnimation::Pose() {
    if (!skeleton_) return;
    // Each step feeds the next: local values, then matrices, then quads.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    skeleton_->BuildQuads(mesh_);
}

void SkeletonAnimation::Tick() {
    if (!state_) return;
    // Multiplies with the state's own timeScale: 2 here and 0.5 there play at normal speed.
    state_->Update(engine().time().deltaTime() * timeScale_);
    Pose();
}

void SkeletonAnimation::Submit(RenderContext& context) {
    const Affine2D world = transform().LocalToWorld();
    // One key for the whole mesh, so it cannot tell the slots apart; their order is the order of
    // submission.
    const SortKey key{layer_.Index(engine()), sortingOrder_, transform().position().z};
    for (const SkeletonQuad& q : mesh_) {
        SpriteBatch::Quad quad;
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = world.Apply(q.position[i]);
            quad.uv[i] = q.uv[i];
            // The position before the object's transform, so it does not change as the object
            // moves.
            quad.local[i] = q.position[i];
        }
        quad.color = q.color;
        quad.texture = q.texture;
        quad.mask = q.mask;
        quad.key = key;
        context.batch.Submit(quad);
    }
}

}  // namespace wd
