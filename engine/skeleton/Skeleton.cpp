/*
 * Holds the pose that animation writes and turns it into quads. Local bone values become matrices
 * only in UpdateWorldTransform, so a change to a bone shows after that call and a new BuildQuads.
 * Slot colours, attachments and draw order are read directly when the quads are built.
 */
#include "engine/skeleton/Skeleton.h"

#include <cassert>

namespace wd {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    assert(data_ != nullptr);
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    // world_ keeps the matrices of the earlier pose until the next UpdateWorldTransform.
    bones_ = data_->bones();
    const std::vector<SlotData>& slots = data_->slots();
    slotColors_.clear();
    attachments_.clear();
    drawOrder_.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        slotColors_.push_back(slots[i].color);
        attachments_.push_back(data_->FindAttachment(static_cast<int>(i), slots[i].attachment));
        drawOrder_.push_back(static_cast<int>(i));
    }
}

void Skeleton::SetAttachment(int slot, const std::string& name) {
    attachments_[static_cast<size_t>(slot)] = data_->FindAttachment(slot, name);
}

void Skeleton::BuildQuads(std::vector<SkeletonQuad>& out) const {
    out.clear();
    // drawOrder_ holds slot indices, so reordering it leaves colours and attachments with their
    // slots.
    for (int slot : drawOrder_) {
        const SkeletonAttachment* attachment = attachments_[static_cast<size_t>(slot)];
        if (!attachment) continue;
        const Color color = slotColors_[static_cast<size_t>(slot)];
        attachment->Emit(world_, data_->slots()[static_cast<size_t>(slot)].bone, color, out);
    }
}

}  // namespace wd
