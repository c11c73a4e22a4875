#pragma once
// A posed skeleton: each bone's current local values and world matrix (skeleton space),
// each slot's colour and attachment, and the order the slots are drawn in.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonQuad.h"

namespace wd {

class Skeleton {
public:
    /// A bone's current values: the same fields as its setup pose.
    using BonePose = BoneData;

    /// Starts in the setup pose.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    /// Bones, slot colours, attachments and draw order back to the setup pose.
    void SetToSetupPose();

    BonePose& bone(int index) { return bones_[static_cast<size_t>(index)]; }
    const BonePose& bone(int index) const { return bones_[static_cast<size_t>(index)]; }
    Color& slotColor(int slot) { return slotColors_[static_cast<size_t>(slot)]; }
    /// Shows the slot's attachment of that name (an unknown name shows nothing).
    void SetAttachment(int slot, const std::string& name);
    /// Slot indices, back to front.
    std::vector<int>& drawOrder() { return drawOrder_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    /// Works out every bone's world matrix from the current local values.
    void UpdateWorldTransform() { world_ = SkeletonData::WorldOf(bones_); }
    /// The matrices of the last UpdateWorldTransform.
    const std::vector<Affine2D>& boneWorld() const { return world_; }

    /// Replaces `out` with the quads of every slot in draw order, in skeleton space, as of
    /// the last UpdateWorldTransform.
    void BuildQuads(std::vector<SkeletonQuad>& out) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<Affine2D> world_;
    std::vector<Color> slotColors_;
    std::vector<const SkeletonAttachment*> attachments_;
    std::vector<int> drawOrder_;
};

}  // namespace wd
