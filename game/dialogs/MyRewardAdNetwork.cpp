#include "game/dialogs/MyRewardAdNetwork.h"

#include "engine/platform/RewardedVideoSdk.h"
#include "game/control/ControlSequence.h"

namespace wd::game {

void MyRewardAdNetwork::Setup() {
    if (!rewardUtility) return;
    // The SDK may outlive this provider: each handler checks that the provider is still there.
    const Ref<MyRewardAdNetwork> self = this;
    auto when = [self](void (MyRewardAdNetwork::*step)()) {
        return [self, step](const std::string&, const std::string&) {
            if (self) (self.Get()->*step)();
        };
    };
    RewardedVideoSdk::Handlers handlers;
    handlers.prepared = [](const std::string&) {};
    // A failed preparation is not followed up: the next readiness question answers false.
    handlers.preparationFailed = [](const std::string&, int) {};
    handlers.playingStarted = [](const std::string&, const std::string&) {};
    handlers.playingFinished = when(&MyRewardAdNetwork::OnPlayingFinished);
    handlers.playingFailed = when(&MyRewardAdNetwork::OnPlayingFailed);
    handlers.closed = when(&MyRewardAdNetwork::OnClosed);
    rewardUtility->SetHandlers(std::move(handlers));
    rewardUtility->RequestVideo();
}

bool MyRewardAdNetwork::IsEnableUseReward() {
    if (!rewardUtility) return false;
    if (rewardUtility->IsVideoReady()) return true;
    // A failed preparation is not followed up by the SDK: ask again now, or no video would
    // be ready for the rest of the run.
    rewardUtility->RequestVideo();
    return false;
}

void MyRewardAdNetwork::Show() {
    if (rewardUtility) rewardUtility->PlayVideo();
    successFlag_ = false;
}

void MyRewardAdNetwork::OnPlayingFinished() { successFlag_ = true; }

void MyRewardAdNetwork::OnPlayingFailed() {
    successFlag_ = false;
    if (controlSequence) controlSequence->DispDialog(MessageCell::KeyType::MovieError);
    if (rewardUtility) rewardUtility->RequestVideo();
}

void MyRewardAdNetwork::OnClosed() {
    ReportEnd(successFlag_);
    if (rewardUtility) rewardUtility->RequestVideo();
}

}  // namespace wd::game
