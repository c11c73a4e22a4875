/*
 * Takes over the hub's registered folders, shows them, has the hub load them and then triggers the
 * title.
 */
#include "game/control/SequenceInit.h"

#include "engine/anim/Animator.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"

namespace wd::game {

void SequenceInit::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    ControlSequence* hub = HubOf(animator);
    if (!hub) return;
    // Filled before ShowOnEntry, which goes by this list; clearing prevents duplicates on a second
    // entry.
    activeFolderArray.clear();
    for (const auto& [kind, folder] : hub->folderDic) activeFolderArray.push_back(kind);
    ShowOnEntry(animator);
    hub->LoadAndSetAllFolder();
    animator.SetInteger("HowTo", hub->saveData ? hub->saveData->GetHowTo() : 0);
    animator.SetTrigger("Title");
}

}  // namespace wd::game
