#pragma once
// The provider backed by the rewarded-video SDK. From its Setup on it keeps one video in
// preparation: every close, every failure and every question that finds none ready asks for
// the next one. A video counts as
// watched only when the SDK said it played to the end before it closed.
#include <string>

#include "engine/core/Ref.h"
#include "game/dialogs/MyRewardBase.h"

namespace wd {
class RewardedVideoSdk;
}

namespace wd::game {

class MyRewardAdNetwork : public MyRewardBase {
public:
    /// The SDK; set in the scene.
    Ref<RewardedVideoSdk> rewardUtility;

    /// Sets the SDK's six handlers (replacing any set before) and asks for a video.
    void Setup() override;
    /// Whether the SDK has a video ready; when not, the next one is asked for.
    bool IsEnableUseReward() override;
    /// Plays the video; nothing is watched yet.
    void Show() override;

    /// Whether the video now playing has been watched to the end.
    bool successFlag() const { return successFlag_; }

private:
    void OnPlayingFinished();
    /// The video could not play: the MovieError dialog, and the next video asked for.
    void OnPlayingFailed();
    /// The video went away: the end is reported with what was watched, the next video asked for.
    void OnClosed();

    bool successFlag_ = false;
};

}  // namespace wd::game
