#pragma once
// The reward screen: asks the player first (the MovieYesNo dialog; No lets the balloon drift
// on), then asks the provider in use for a video, mutes the play field while it plays, and
// once the provider has reported the end settles the oldest waiting balloon: burst after a
// video watched to the end; taken away otherwise, by the answer to the dialog that says so
// (the provider's own error dialog, or else MovieCancel).
#include "engine/core/Ref.h"
#include "game/control/SequenceBase.h"

namespace wd::game {

class ControlSequence;
class MyRewardBase;

class SequenceReward : public SequenceBase {
public:
    /// Takes the provider, and asks the player (MovieYesNo), or shows the MovieNotReady dialog.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Once the player agreed, shows the video (muting the field); after the end was
    /// reported, turns the sounds back on and settles the oldest waiting balloon, once (a
    /// video given up: through the answer to the dialog that says so).
    void StateTick(Animator& animator, const AnimatorStateInfo& state) override;
    /// Hides the screen's folders (unless skipped), then turns the sounds back on (if the
    /// video's end has not already).
    void StateExit(Animator& animator, const AnimatorStateInfo& state) override;

    /// The provider reports the end of the video.
    void DoneReward(ControlSequence& controlSequence, bool success);

    bool rewardEnd() const { return rewardEnd_; }
    bool rewardSuccess() const { return rewardSuccess_; }
    /// The provider taken at the last entry (null when the scene had none).
    MyRewardBase* reward() const { return reward_.Get(); }

private:
    bool rewardSuccess_ = false;
    bool rewardEnd_ = false;
    Ref<MyRewardBase> reward_;
};

}  // namespace wd::game
