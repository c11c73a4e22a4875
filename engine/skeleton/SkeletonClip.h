#pragma once
// One animation of a skeleton: keyframed timelines on its bones (translation and rotation
// added to the setup pose, scale multiplied into it), on its slots' colour and alpha, and
// keys that change the order in which the slots are drawn. Curves are the engine's
// AnimationCurve, so they hold their end values outside their keys.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace wd {

class Skeleton;

class SkeletonClip {
public:
    enum class BoneProperty { X, Y, Rotation, ScaleX, ScaleY, Max };
    enum class SlotProperty { Red, Green, Blue, Alpha, Max };

    SkeletonClip(std::string name, float duration);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }

    /// Drives one property of bone `bone`. Returns the clip so timelines can be chained.
    SkeletonClip& AddBoneTimeline(int bone, BoneProperty property, AnimationCurve curve);
    /// Drives one colour channel of slot `slot` (the value replaces the setup colour's).
    SkeletonClip& AddSlotTimeline(int slot, SlotProperty property, AnimationCurve curve);
    /// From `time` until the next key the slots are drawn in `order` (every slot index once,
    /// back to front). Before the first key the setup order holds.
    SkeletonClip& AddDrawOrderKey(float time, std::vector<int> order);

    /// Poses `skeleton` at clip time `time` (already wrapped or clamped into the clip), over
    /// whatever pose it had: call Skeleton::SetToSetupPose first for a clean pose.
    void Apply(Skeleton& skeleton, float time) const;

private:
    struct BoneTimeline {
        int bone;
        BoneProperty property;
        AnimationCurve curve;
    };
    struct SlotTimeline {
        int slot;
        SlotProperty property;
        AnimationCurve curve;
    };
    struct DrawOrderKey {
        float time;
        std::vector<int> order;
    };

    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<DrawOrderKey> drawOrder_;  // in time order
};

}  // namespace wd
