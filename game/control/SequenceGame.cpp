/*
 * Refreshes the unlocked kinds once on entry and checks for a called reward on every tick; without
 * a hub both do nothing.
 */
#include "game/control/SequenceGame.h"

#include "game/control/ControlSequence.h"
#include "game/data/CSVData.h"

namespace wd::game {

void SequenceGame::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    ControlSequence* hub = ShowOnEntry(animator);
    if (hub && hub->csvData) hub->csvData->UpdateUnlockArray();
}

void SequenceGame::StateTick(Animator& animator, const AnimatorStateInfo& /*state*/) {
    if (ControlSequence* hub = HubOf(animator)) hub->CheckCalledReward();
}

}  // namespace wd::game
