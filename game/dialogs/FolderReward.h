#pragma once
// Not a play-field folder: the holder of the rewarded-video providers. Each direct child
// carries one, and the scene picks the one in use by its place among the children.
#include "engine/core/Component.h"

namespace wd::game {

class MyRewardBase;

class FolderReward : public Component {
public:
    /// The child, counted from 0 in child order, whose provider is used; set in the scene.
    int useRewardIndex = 0;

    /// The provider on that child. An index past the last child, or a child without a
    /// provider, is a fault of the scene: it is logged and gives null.
    MyRewardBase* GetUseReward() const;
};

}  // namespace wd::game
