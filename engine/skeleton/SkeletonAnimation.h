#pragma once
// Shows a skeleton on its object and plays its clips: each Tick advances the animation
// state by the frame's time × timeScale and poses the skeleton; the posed skeleton is one
// mesh of quads in the object's local space, drawn through the sprite batcher on a sorting
// layer and order like a sprite (slots in draw order, one after another).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LayerRef.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteBatch.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace wd {

class SkeletonAnimation : public Renderable {
public:
    /// Shows this skeleton in its setup pose, with a fresh animation state.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Null before SetSkeletonData.
    Skeleton* skeleton() { return skeleton_.get(); }
    AnimationState* state() { return state_.get(); }

    /// The playback speed factor: 2 plays everything twice as fast.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }

    const std::string& sortingLayerName() const { return layer_.name(); }
    void SetSortingLayerName(std::string name) { layer_.SetName(std::move(name)); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// The mesh as last posed (from Prepare on: the current clip's pose at its time), in the
    /// object's local space.
    const std::vector<SkeletonQuad>& mesh() const { return mesh_; }
    /// The box around every vertex of the mesh, in the object's local space (zero without one).
    Rect localBounds() const;

    /// Poses the skeleton from the animation state's current time.
    void Pose();

    void Prepare() override { Pose(); }
    void Tick() override;
    void Submit(RenderContext& context) override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<SkeletonQuad> mesh_;
    float timeScale_ = 1;
    LayerRef layer_;
    int sortingOrder_ = 0;
};

}  // namespace wd
