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

int ItemKeyGet::KeysGivenBy(const Animator& animator) {
    const AnimatorController* graph = animator.controller().get();
    if (!graph) return 0;
    int keys = 0;
    // The graph keeps only the makers of its behaviours: making one tells what it is.
    for (int state = 0; state < graph->stateCount(); ++state)
        for (const AnimatorState::BehaviourFactory& make : graph->state(state).behaviours())
            if (dynamic_cast<ItemKeyGet*>(make().get())) ++keys;
    return keys;
}

}  // namespace wd::game
