#pragma once
// The how-to state's behaviour: it only moves the flow on to the dialog state.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class HowToStart : public StateBehaviour {
public:
    /// Fires the flow trigger "Dialog".
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
