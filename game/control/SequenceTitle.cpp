/*
 * Refreshes the flow's "HowTo" value after the shared entry step; without save data the value
 * stays as it was.
 */
#include "game/control/SequenceTitle.h"

#include "engine/anim/Animator.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"

namespace wd::game {

void SequenceTitle::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    ControlSequence* hub = ShowOnEntry(animator);
    if (hub && hub->saveData) animator.SetInteger("HowTo", hub->saveData->GetHowTo());
}

}  // namespace wd::game
