#pragma once
// The base of the rewarded-video providers. The reward state hands a provider the hub and
// itself before each use, asks whether a video can be shown, starts it, and waits for the
// provider to report the end with success or failure.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wd {
class Animator;
}

namespace wd::game {

class ControlSequence;
class SequenceReward;

class MyRewardBase : public Component {
public:
    /// The hub; set by the reward state before each use.
    Ref<ControlSequence> controlSequence;

    /// Whether a video can be shown now (never, in the base).
    virtual bool IsEnableUseReward() { return false; }
    /// Starts the video; the end is reported to the reward state later (nothing in the base).
    virtual void Show() {}

    /// Sets the reward state to report to, with the flow animator that runs it: the state
    /// belongs to that animator and is reached only while the animator is there.
    void SetParentSequence(SequenceReward& state, Animator& flow);
    /// The reward state to report to, or null (never set, or its animator is gone).
    SequenceReward* parentSequence() const;

protected:
    /// Tells the reward state that the video has ended.
    void ReportEnd(bool success);

private:
    SequenceReward* parentSequence_ = nullptr;
    Ref<Animator> parentAnimator_;
};

}  // namespace wd::game
