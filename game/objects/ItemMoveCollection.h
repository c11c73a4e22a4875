#pragma once
// The letter item's state: the item hurries to the top-left corner of the screen, where the
// collection opens, and slows down as it arrives at the end of the state's first pass. If the
// state runs on, the ease turns back and the item drifts home again.
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Math.h"

namespace wd::game {

class ItemMoveCollection : public StateBehaviour {
public:
    /// Notes the ends of the flight.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Moves with an ease-out: (2 - t) t of the way at progress t, kept within 0 and 1.
    void StateTick(Animator& animator, const AnimatorStateInfo& state) override;

    /// The fraction of the way covered at progress `t`.
    static float EaseOut(float t);

private:
    Vec3 startPos;
    Vec3 endPos;
};

}  // namespace wd::game
