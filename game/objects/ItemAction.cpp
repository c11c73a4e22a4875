#include "game/objects/ItemAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"

namespace wd::game {

void ItemAction::Setup() {
    CharaAction::Setup();
    if (startMode == StartMode::InBalloon && shadowObj) shadowObj->SetActive(false);
}

void ItemAction::TouchObjectEnded() {
    CharaAction::TouchObjectEnded();
    if (anim) anim->SetTrigger("Jump");
    SetCollectionMode(true);
    if (param && controlSequence && controlSequence->saveData)
        controlSequence->saveData->DeleteNekoData(*param);
}

void ItemAction::StartMoving() {
    CharaAction::StartMoving();
    SetCollectionMode(true);
}

}  // namespace wd::game
