/*
 * Scrolls the list from wherever it stands to endPos while an animator state runs. StateEnter
 * stores the start that PositionAt blends from, so it must run before the first StateTick;
 * StateExit sets the end itself, even if the state is left early.
 */
#include "game/collection/CollectionTableArrow.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace wd::game {
namespace {

ScrollView& ListOf(Animator& animator) { return *animator.object().GetComponent<ScrollView>(); }

}  // namespace

float CollectionTableArrow::PositionAt(float normalizedTime) const {
    // Progress beyond 1 is held at the curve's end. With startPos 0.2, endPos 1 and a curve value
    // of 0.5 the result is 0.6.
    const float f = std::clamp(movingCurve.Evaluate(std::min(1.0f, normalizedTime)), 0.0f, 1.0f);
    return startPos + (endPos - startPos) * f;
}

void CollectionTableArrow::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    startPos = ListOf(animator).verticalNormalizedPosition();
}

void CollectionTableArrow::StateTick(Animator& animator, const AnimatorStateInfo& state) {
    ListOf(animator).SetVerticalNormalizedPosition(PositionAt(state.normalizedTime));
}

void CollectionTableArrow::StateExit(Animator& animator, const AnimatorStateInfo&) {
    ListOf(animator).SetVerticalNormalizedPosition(endPos);
}

}  // namespace wd::game
