#include "game/dialogs/SequenceReward.h"

#include "engine/anim/Animator.h"
#include "game/control/ControlSequence.h"
#include "game/dialogs/FolderReward.h"
#include "game/dialogs/MyRewardBase.h"

namespace wd::game {

void SequenceReward::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    ControlSequence* hub = ShowOnEntry(animator);
    rewardSuccess_ = false;
    rewardEnd_ = false;
    if (!hub) return;
    MyRewardBase* reward = hub->folderReward ? hub->folderReward->GetUseReward() : nullptr;
    reward_ = reward;
    if (reward) {
        reward->controlSequence = hub;
        reward->SetParentSequence(*this, animator);
    }
    // Without a provider (a fault of the scene, logged) the player is told no video is
    // ready, and the answer settles the balloon, so the game never stalls here.
    if (!reward || !reward->IsEnableUseReward()) {
        hub->DispDialog(MessageCell::KeyType::MovieNotReady);
        return;
    }
    // A rewarded video starts only when the player says so.
    hub->TakeRewardVideoAccepted();
    hub->DispDialog(MessageCell::KeyType::MovieYesNo);
}

void SequenceReward::StateTick(Animator& animator, const AnimatorStateInfo& /*state*/) {
    if (!animator.enabled()) return;
    ControlSequence* hub = HubOf(animator);
    if (!hub) return;
    if (hub->TakeRewardVideoAccepted() && reward_) {
        reward_->Show();
        AudioResetFolderObject(animator, false);
    }
    if (!rewardEnd_) return;
    // One video settles one balloon: the ticks until the state is left repeat nothing.
    rewardEnd_ = false;
    // The video is over, so the field is heard again before it is settled: the balloon
    // watched for bursts with its pop, which a muted field would swallow.
    AudioResetFolderObject(animator, true);
    if (rewardSuccess_) {
        hub->RemoveCalledReward(true);
        return;
    }
    // A video given up tells the player what was lost, and only the answer takes the balloon
    // away and goes back to the field: the provider's error dialog when it opened one,
    // MovieCancel otherwise. Were the balloon settled under the error dialog, the next one
    // waiting would ask its question over it, and the error's answer would take that one too.
    if (!hub->DialogOpen(MessageCell::KeyType::MovieError))
        hub->DispDialog(MessageCell::KeyType::MovieCancel);
}

void SequenceReward::StateExit(Animator& animator, const AnimatorStateInfo& state) {
    SequenceBase::StateExit(animator, state);
    AudioResetFolderObject(animator, true);
}

void SequenceReward::DoneReward(ControlSequence& /*controlSequence*/, bool success) {
    rewardEnd_ = true;
    rewardSuccess_ = success;
}

}  // namespace wd::game
