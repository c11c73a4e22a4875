/*
 * Slides the object from where it stood on entry to a corner taken from the screen limits, keeping
 * its depth.
 */
#include "game/objects/ItemMoveCollection.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/SceneObject.h"
#include "game/control/GlobalParam.h"

namespace wd::game {

// Progress 0.5 gives 0.75 and 1 gives 1; past that it falls, 1.5 giving 0.75 again, and from 2 on
// the clamp holds it at 0.
float ItemMoveCollection::EaseOut(float t) { return std::clamp((2.0f - t) * t, 0.0f, 1.0f); }

void ItemMoveCollection::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    startPos = animator.transform().position();
    const GlobalParam::ScreenLimits& limits = GlobalParam::limits();
    endPos = {limits.limit1.x, limits.limit2.y, startPos.z};
}

void ItemMoveCollection::StateTick(Animator& animator, const AnimatorStateInfo& state) {
    animator.transform().SetPosition(startPos +
                                     (endPos - startPos) * EaseOut(state.normalizedTime));
}

}  // namespace wd::game
