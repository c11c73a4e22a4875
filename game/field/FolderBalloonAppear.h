#pragma once
// The spawn timer's launching state: each time it is entered, the balloon waiting in the
// spawner's NextBalloon folder (built now if none waits) takes off.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class FolderBalloonAppear : public StateBehaviour {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
