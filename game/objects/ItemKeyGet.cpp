#include "game/objects/ItemKeyGet.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"
#include "game/objects/CharaAction.h"

namespace wd::game {

void ItemKeyGet::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.object().GetComponent<CharaAction>()->controlSequence->saveData->AddKeyNumber(1);
}

}  // namespace wd::game
