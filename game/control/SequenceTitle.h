#pragma once
// The title screen's state: shows and hides the title's folders; leaving it is up to the
// StartButton and the flow animator's graph, which picks the how-to or the play field by
// "HowTo". That choice follows the store each time the title shows, so a how-to already
// seen stays seen after a reset in the same run.
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceTitle : public SequenceBase {
public:
    /// Shows the folders, then sets "HowTo" from the saved how-to state.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
