/*
 * Flies the item from its position on entry to the screen centre at unchanged depth, following
 * movingCurve. Entry fixes both ends and lifts the sprites, each tick places the item between
 * those ends, and exit completes the move before sound and stars.
 */
#include "game/objects/ItemRotate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/input/MyParticle.h"
#include "game/input/MySound.h"
#include "game/objects/CharaAction.h"

namespace wd::game {

void ItemRotate::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    Transform& item = animator.transform();
    startPos = item.position();
    const Vec3 centre = GlobalParam::limits().screenCenter;
    endPos = {centre.x, centre.y, startPos.z};
    AddSortingOrder(item);
}

// Adds to each order instead of replacing it, so the item's sprites keep their layering: 10 and 12
// become 1010 and 1012.
void ItemRotate::AddSortingOrder(Transform& t) const {
    if (SpriteRenderer* sprite = t.object().GetComponent<SpriteRenderer>())
        sprite->SetSortingOrder(sprite->sortingOrder() + startSortingOrderOffset);
    for (Transform* child : t.children()) AddSortingOrder(*child);
}

void ItemRotate::StateTick(Animator& animator, const AnimatorStateInfo& state) {
    // Progress stops at 1 if the state runs on, and the outer clamp keeps a curve that overshoots
    // from carrying the item past either end.
    const float f =
        std::clamp(movingCurve.Evaluate(std::min(1.0f, state.normalizedTime)), 0.0f, 1.0f);
    animator.transform().SetPosition(startPos + (endPos - startPos) * f);
}

void ItemRotate::StateExit(Animator& animator, const AnimatorStateInfo&) {
    // The last tick may have fallen short of the end, so the item is set there before the stars
    // are added at it.
    animator.transform().SetPosition(endPos);
    ControlSequence& hub = *animator.object().GetComponent<CharaAction>()->controlSequence;
    hub.sound->PlayCommon(MySound::SoundType::ItemGet);
    hub.particle->AddStarParticle(animator.object(), MyParticle::ParticleType::Star);
}

}  // namespace wd::game
