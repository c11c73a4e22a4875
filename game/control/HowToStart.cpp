/*
 * Sets its trigger on entry, without waiting for input or time.
 */
#include "game/control/HowToStart.h"

#include "engine/anim/Animator.h"

namespace wd::game {

void HowToStart::StateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) {
    animator.SetTrigger("Dialog");
}

}  // namespace wd::game
