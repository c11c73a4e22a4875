/*
 * Looks the provider up afresh on each call and keeps nothing, so a changed useRewardIndex counts
 * from the next call.
 */
#include "game/dialogs/FolderReward.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/DebugLog.h"
#include "game/data/GameServices.h"
#include "game/dialogs/MyRewardBase.h"

namespace wd::game {

MyRewardBase* FolderReward::GetUseReward() const {
    const auto& children = transform().children();
    MyRewardBase* reward = nullptr;
    // A negative index fails here, before the cast could turn it into a huge one, and reaches the
    // same log line.
    if (useRewardIndex >= 0 && useRewardIndex < static_cast<int>(children.size()))
        reward =
            children[static_cast<size_t>(useRewardIndex)]->object().GetComponent<MyRewardBase>();
    if (!reward)
        GameServices::Log(engine()).Write("FolderReward: no reward provider on child " +
                                          std::to_string(useRewardIndex) + " of " +
                                          object().name());
    return reward;
}

}  // namespace wd::game
