#pragma once
// The animator state that scrolls the collection list smoothly to a fixed position when an
// arrow is used. It works on the scroll view beside the animator that runs it.
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class CollectionTableArrow : public StateBehaviour {
public:
    /// The state's progress (0 to 1) to the fraction of the way.
    AnimationCurve movingCurve;
    /// The vertical position the state ends at (1 the top, 0 the bottom).
    float endPos = 0;

    /// Remembers where the list stands.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Moves the list along the curve; an overshooting curve stays between start and end.
    void StateTick(Animator& animator, const AnimatorStateInfo& state) override;
    /// Lands exactly at the end.
    void StateExit(Animator& animator, const AnimatorStateInfo& state) override;

    /// The position `startPos` blended towards `endPos` at the state's progress.
    float PositionAt(float normalizedTime) const;

private:
    float startPos = 0;
};

}  // namespace wd::game
