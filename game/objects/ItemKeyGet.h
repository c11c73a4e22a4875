#pragma once
// The key item's state: the key arrives, with a soft chime and the book button's key count
// going up by it. The key itself is counted when the item is used (ItemAction), in the commit
// that removes the item's record, so that a crash keeps the item or the key, never neither.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class ItemKeyGet : public StateBehaviour {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    /// The keys an item playing on `animator` gains when it is used: one for each state of
    /// the animator's graph that carries this behaviour.
    static int KeysGivenBy(const Animator& animator);
};

}  // namespace wd::game
