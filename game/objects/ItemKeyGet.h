#pragma once
// The key item's state: one more key in the player's stock each time it is entered. The key
// counter on screen catches up when the collection opens.
#include "engine/anim/StateBehaviour.h"

namespace wd::game {

class ItemKeyGet : public StateBehaviour {
public:
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace wd::game
