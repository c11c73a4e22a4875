/*
 * Collects bones, slots, attachments and clips, and turns a pose into skeleton-space matrices.
 * Bones and slots are known by their position in their vectors, which only grow here, so an index
 * stays valid once returned. The check made when a bone is added puts parents before children, and
 * WorldOf depends on that to finish in a single pass.
 */
#include "engine/skeleton/SkeletonData.h"

#include <stdexcept>

namespace wd {

SkeletonData::SkeletonData(std::string name) : name_(std::move(name)) {}

int SkeletonData::AddBone(BoneData bone) {
    // The parent must be below the index this bone is about to get, which also rules out a bone
    // being its own parent: the third bone, index 2, may name -1, 0 or 1.
    if (bone.parent >= static_cast<int>(bones_.size()) || bone.parent < -1)
        throw std::runtime_error("skeleton " + name_ + ": bone " + bone.name +
                                 " names a parent that does not exist yet");
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    if (slot.bone < 0 || slot.bone >= static_cast<int>(bones_.size()))
        throw std::runtime_error("skeleton " + name_ + ": slot " + slot.name +
                                 " rides on a bone that does not exist");
    slots_.push_back(std::move(slot));
    // An empty map per slot keeps attachments_ as long as slots_, so one index serves both.
    attachments_.emplace_back();
    return static_cast<int>(slots_.size()) - 1;
}

void SkeletonData::AddAttachment(int slot, const std::string& name,
                                 std::shared_ptr<const SkeletonAttachment> attachment) {
    // A slot index out of range makes at() throw std::out_of_range; a negative one becomes a huge
    // size_t and throws too. A name already used in the slot gets the new attachment.
    attachments_.at(static_cast<size_t>(slot))[name] = std::move(attachment);
}

SkeletonClip& SkeletonData::AddClip(const std::string& name, float duration) {
    auto& slot = clips_[name];
    // Replacing a clip destroys the earlier one, so references and pointers to it obtained before
    // must no longer be used.
    slot = std::make_unique<SkeletonClip>(name, duration);
    return *slot;
}

int SkeletonData::FindBone(const std::string& name) const {
    // Names are not checked for duplicates on adding; the bone with the lowest index is found.
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::BoneIndex(const std::string& name) const {
    const int index = FindBone(name);
    if (index < 0) throw std::runtime_error("skeleton " + name_ + " has no bone " + name);
    return index;
}

const SkeletonAttachment* SkeletonData::FindAttachment(int slot, const std::string& name) const {
    // Unlike AddAttachment, a bad slot index is answered with null here, the same as an unknown
    // name.
    if (slot < 0 || slot >= static_cast<int>(attachments_.size())) return nullptr;
    const auto& named = attachments_[static_cast<size_t>(slot)];
    const auto it = named.find(name);
    return it == named.end() ? nullptr : it->second.get();
}

const SkeletonClip* SkeletonData::FindClip(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<Affine2D> SkeletonData::WorldOf(const std::vector<BoneData>& pose) {
    std::vector<Affine2D> world;
    world.reserve(pose.size());
    for (const BoneData& b : pose) {
        const Affine2D local = Affine2D::Compose({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        // The parent's matrix stands on the left, so a point goes through the bone's own transform
        // first and then the parent's. The parent's entry is already complete because it comes
        // earlier in the pose.
        world.push_back(b.parent < 0 ? local : world[static_cast<size_t>(b.parent)] * local);
    }
    return world;
}

}  // namespace wd
