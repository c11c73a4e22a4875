/*
 * Creates the scene objects for rewarded videos and links them by plain pointers, the network to
 * its provider and the folder to the hub.
 */
#include "content/RewardContent.h"

#include "engine/core/Scene.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "game/control/ControlSequence.h"
#include "game/dialogs/FolderReward.h"
#include "game/dialogs/MyRewardAdNetwork.h"
#include "game/dialogs/MyRewardStubAds.h"

namespace wd::content {

game::FolderReward& RewardContent::Build(Scene& scene, game::ControlSequence& hub,
                                         int useRewardIndex) {
    auto& network = scene.CreateObject("SimulatedAdNetwork").AddComponent<SimulatedAdNetwork>();

    SceneObject& folder = scene.CreateObject("FolderReward");
    auto& rewards = folder.AddComponent<game::FolderReward>();
    rewards.useRewardIndex = useRewardIndex;
    // Children in the order of kAdNetworkIndex and kStubIndex.
    auto& adNetwork =
        scene.CreateObject("MyRewardAdNetwork", &folder).AddComponent<game::MyRewardAdNetwork>();
    // The network is created before its provider so that its address is at hand here.
    adNetwork.rewardUtility = &network;
    scene.CreateObject("MyRewardStubAds", &folder).AddComponent<game::MyRewardStubAds>();

    // Handed over last, once both providers are in place under the folder.
    hub.folderReward = &rewards;
    return rewards;
}

}  // namespace wd::content
