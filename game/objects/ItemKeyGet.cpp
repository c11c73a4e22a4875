/*
 * Announces a gained key by sound and badge when its state is entered, and lets ItemAction learn
 * beforehand how many keys to save; entering the state saves nothing.
 */
#include "game/objects/ItemKeyGet.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/collection/KeyBadge.h"
#include "game/control/ControlSequence.h"
#include "game/input/MySound.h"
#include "game/objects/CharaAction.h"

namespace wd::game {

void ItemKeyGet::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    ControlSequence& hub = *animator.object().GetComponent<CharaAction>()->controlSequence;
    if (hub.sound) hub.sound->PlayCommon(MySound::SoundType::KeyGet);
    // The badge reads the count the store already holds and shows the "+1".
    if (hub.keyBadge) hub.keyBadge->KeysAdded(1);
}

// Counts behaviours in the graph, not states already played, so the answer is ready before the
// effect runs.
int ItemKeyGet::KeysGivenBy(const Animator& animator) {
    return static_cast<int>(animator.GetBehaviours<ItemKeyGet>().size());
}

}  // namespace wd::game
