#pragma once
// The star item's state: the item flies along a curve to the centre of the screen, drawn in
// front of everything, and ends with its sound and a burst of stars.
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Math.h"

namespace wd {
class Transform;
}

namespace wd::game {

class ItemRotate : public StateBehaviour {
public:
    /// Maps the state's progress (0 to 1) to the fraction of the way travelled.
    AnimationCurve movingCurve;
    /// Added to the sorting order of every sprite of the item when the flight starts.
    int startSortingOrderOffset = 1000;

    /// Notes the ends of the flight and brings the item to the front.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Moves along the curve.
    void StateTick(Animator& animator, const AnimatorStateInfo& state) override;
    /// Arrives, with the item sound and a burst of stars.
    void StateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    /// Raises the sorting order of `t`'s sprite and of every sprite below it.
    void AddSortingOrder(Transform& t) const;

    Vec3 startPos;
    Vec3 endPos;
};

}  // namespace wd::game
