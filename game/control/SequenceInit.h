#pragma once
// The start-up state, the first of the flow: it takes every registered folder as its own
// (so it shows them all, and hides them all on leaving), puts the saved play field back,
// hands the saved how-to state to the flow and moves on to the title.
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceInit : public SequenceBase {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
