/*
 * Sets the speed of the spawn timer's animator twice, on entry from firstAppearTime and on exit
 * from appearTime; without tuning the speed stays as it was.
 */
#include "game/field/FolderBalloonFirst.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/control/ControlSequence.h"
#include "game/field/FolderBalloon.h"
#include "game/field/MyBalloonParam.h"

namespace wd::game {

const MyBalloonParam* FolderBalloonFirst::TuningOf(const Animator& animator) {
    const FolderBalloon* folder = animator.object().GetComponent<FolderBalloon>();
    if (!folder || !folder->controlSequence) return nullptr;
    return folder->controlSequence->balloonParam.Get();
}

void FolderBalloonFirst::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (const MyBalloonParam* tuning = TuningOf(animator))
        SetAnimationSpeed(animator, baseLength, tuning->firstAppearTime);
}

void FolderBalloonFirst::StateExit(Animator& animator, const AnimatorStateInfo&) {
    // The speed belongs to the whole animator, so the value set on leaving holds for the states
    // that follow. With an appearTime of 4 and the one-second clip it is 1 / 4 = 0.25.
    if (const MyBalloonParam* tuning = TuningOf(animator))
        SetAnimationSpeed(animator, baseLength, tuning->appearTime);
}

void FolderBalloonFirst::SetAnimationSpeed(Animator& animator, float l, float t) const {
    animator.speed = AnimationSpeed(l, t);
}

}  // namespace wd::game
