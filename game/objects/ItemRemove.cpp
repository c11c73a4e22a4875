/*
 * Schedules the animator's object for destruction on entry, with the state's own length as the
 * delay.
 */
#include "game/objects/ItemRemove.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Scene.h"

namespace wd::game {

void ItemRemove::StateEnter(Animator& animator, const AnimatorStateInfo& state) {
    animator.scene().Destroy(animator.object(), state.length);
}

}  // namespace wd::game
