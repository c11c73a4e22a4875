#pragma once
// The how-to dialog's state: opens the how-to dialog on the canvas when entered; closing the
// dialog fires "Game".
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceDialog : public SequenceBase {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
