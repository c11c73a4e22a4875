/*
 * Builds an animation from curves and writes its values at one moment into a skeleton's pose.
 * Timelines address bones and slots by index and are evaluated in the order they were added, so of
 * two on the same property the later one decides. Draw-order keys are sorted on insertion, and
 * Apply relies on that order to find the one in force. Properties without a timeline are left as
 * the skeleton had them.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>
#include <cassert>

#include "engine/skeleton/Skeleton.h"

namespace wd {

SkeletonClip::SkeletonClip(std::string name, float duration)
    : name_(std::move(name)), duration_(duration) {}

SkeletonClip& SkeletonClip::AddBoneTimeline(int bone, BoneProperty property, AnimationCurve curve) {
    bones_.push_back({bone, property, std::move(curve)});
    return *this;
}

SkeletonClip& SkeletonClip::AddSlotTimeline(int slot, SlotProperty property, AnimationCurve curve) {
    slots_.push_back({slot, property, std::move(curve)});
    return *this;
}

SkeletonClip& SkeletonClip::AddDrawOrderKey(float time, std::vector<int> order) {
    // upper_bound lands behind keys of equal time, so those keep the order they were added in and
    // Apply settles on the last of them.
    auto at = std::upper_bound(drawOrder_.begin(), drawOrder_.end(), time,
                               [](float t, const DrawOrderKey& k) { return t < k.time; });
    drawOrder_.insert(at, {time, std::move(order)});
    return *this;
}

void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    for (const BoneTimeline& t : bones_) {
        Skeleton::BonePose& pose = skeleton.bone(t.bone);
        // Values are combined with the authored bone, not the current pose, so applying twice does
        // not accumulate: setup x 10 with a curve value of 3 gives 13 each time.
        const BoneData& setup = skeleton.data().bones()[static_cast<size_t>(t.bone)];
        const float v = t.curve.Evaluate(time);
        switch (t.property) {
            case BoneProperty::X:
                pose.x = setup.x + v;
                break;
            case BoneProperty::Y:
                pose.y = setup.y + v;
                break;
            case BoneProperty::Rotation:
                pose.rotation = setup.rotation + v;
                break;
            case BoneProperty::ScaleX:
                // Scale is a factor, so a curve value of 1 keeps the setup scale and 0 collapses
                // the bone on this axis.
                pose.scaleX = setup.scaleX * v;
                break;
            case BoneProperty::ScaleY:
                pose.scaleY = setup.scaleY * v;
                break;
            case BoneProperty::Max:
                break;
        }
    }
    for (const SlotTimeline& t : slots_) {
        Color& c = skeleton.slotColor(t.slot);
        const float v = t.curve.Evaluate(time);
        switch (t.property) {
            case SlotProperty::Red:
                c.r = v;
                break;
            case SlotProperty::Green:
                c.g = v;
                break;
            case SlotProperty::Blue:
                c.b = v;
                break;
            case SlotProperty::Alpha:
                c.a = v;
                break;
            case SlotProperty::Max:
                break;
        }
    }
    const DrawOrderKey* current = nullptr;
    // The last match is the latest key: with keys at 0 and 1, time 1.5 picks the one at 1. Before
    // the first key nothing matches and the skeleton's present order stays.
    for (const DrawOrderKey& k : drawOrder_)
        if (k.time <= time) current = &k;
    if (current) {
        // An order must list as many slots as the skeleton has, since it replaces the whole list.
        assert(current->order.size() == skeleton.drawOrder().size());
        skeleton.drawOrder() = current->order;
    }
}

}  // namespace wd
