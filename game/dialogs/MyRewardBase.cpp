/*
 * Carries a provider's result back to the reward state that started it.
 */
#include "game/dialogs/MyRewardBase.h"

#include "engine/anim/Animator.h"
#include "game/control/ControlSequence.h"
#include "game/dialogs/SequenceReward.h"

namespace wd::game {

void MyRewardBase::SetParentSequence(SequenceReward& state, Animator& flow) {
    parentSequence_ = &state;
    parentAnimator_ = &flow;
}

// The plain pointer cannot show that its state is gone, so the animator's Ref answers for it.
SequenceReward* MyRewardBase::parentSequence() const {
    return parentAnimator_ ? parentSequence_ : nullptr;
}

void MyRewardBase::ReportEnd(bool success) {
    SequenceReward* state = parentSequence();
    if (state && controlSequence) state->DoneReward(*controlSequence, success);
}

}  // namespace wd::game
