#pragma once
// A skeleton as authored: bones (parents before children), slots with their attachments,
// and the named clips that animate them. Built once by content code and shared by every
// SkeletonAnimation that shows it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/SkeletonAttachment.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SlotData.h"

namespace wd {

class SkeletonData {
public:
    explicit SkeletonData(std::string name);
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const std::string& name() const { return name_; }

    /// Adds a bone and returns its index. Its parent must already exist (-1: a root).
    int AddBone(BoneData bone);
    /// Adds a slot (drawn over the slots added before it) and returns its index.
    int AddSlot(SlotData slot);
    /// Gives slot `slot` an attachment it can show under `name`.
    void AddAttachment(int slot, const std::string& name,
                       std::shared_ptr<const SkeletonAttachment> attachment);
    /// Adds a clip; a clip of the same name is replaced.
    SkeletonClip& AddClip(const std::string& name, float duration);

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    /// -1 when there is none of that name.
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    /// The bone's index; an unknown name is an authoring error (std::runtime_error naming it).
    int BoneIndex(const std::string& name) const;
    /// Null when the slot has no attachment of that name.
    const SkeletonAttachment* FindAttachment(int slot, const std::string& name) const;
    /// Null when there is no clip of that name.
    const SkeletonClip* FindClip(const std::string& name) const;

    /// Every bone's matrix in the setup pose, in skeleton space.
    std::vector<Affine2D> SetupWorld() const { return WorldOf(bones_); }
    /// Every bone's matrix in skeleton space for a pose of these bones (parents first).
    static std::vector<Affine2D> WorldOf(const std::vector<BoneData>& pose);

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::map<std::string, std::shared_ptr<const SkeletonAttachment>>>
        attachments_;  // per slot
    std::map<std::string, std::unique_ptr<SkeletonClip>> clips_;
};

}  // namespace wd
