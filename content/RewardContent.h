#pragma once
// The rewarded-video providers of the play scene: a FolderReward whose children carry the
// provider backed by the simulated ad network (child 0, the one the game ships with) and the
// stub provider (child 1, selectable by useRewardIndex). The simulated ad network itself is
// a root object of the scene, so that its full-screen video covers everything.
namespace wd {
class Scene;
}

namespace wd::game {
class ControlSequence;
class FolderReward;
}  // namespace wd::game

namespace wd::content {

class RewardContent {
public:
    /// The child index of each provider under FolderReward.
    static constexpr int kAdNetworkIndex = 0;
    static constexpr int kStubIndex = 1;

    /// Builds the ad network and the providers, and hands FolderReward to the hub.
    static game::FolderReward& Build(Scene& scene, game::ControlSequence& hub,
                                     int useRewardIndex = kAdNetworkIndex);
};

}  // namespace wd::content
