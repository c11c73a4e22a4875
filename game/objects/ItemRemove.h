#pragma once
// The last state of every item: the item, with everything below it, goes once the state has
// played its length. Its saved record went when it was let go, so it does not come back.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class ItemRemove : public StateBehaviour {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
