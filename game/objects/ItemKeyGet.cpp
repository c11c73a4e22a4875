#include "game/objects/ItemKeyGet.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/collection/KeyBadge.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"
#include "game/input/MySound.h"
#include "game/objects/CharaAction.h"

namespace wd::game {

void ItemKeyGet::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    ControlSequence& hub = *animator.object().GetComponent<CharaAction>()->controlSequence;
    hub.saveData->AddKeyNumber(1);
    if (hub.sound) hub.sound->PlayCommon(MySound::SoundType::KeyGet);
    if (hub.keyBadge) hub.keyBadge->KeysAdded(1);
}

}  // namespace wd::game
