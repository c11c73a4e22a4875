#pragma once
// The key item's state: one more key in the player's stock each time it is entered, with a
// soft chime and the book button's key count going up by it.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class ItemKeyGet : public StateBehaviour {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
