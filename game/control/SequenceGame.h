#pragma once
// The play field's state: on entry the kinds unlocked since the last visit join the next
// balloons; every frame it asks for the reward screen while a balloon waits for a video.
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceGame : public SequenceBase {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void StateTick(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
