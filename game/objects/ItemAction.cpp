#include "game/objects/ItemAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/objects/ItemKeyGet.h"

namespace wd::game {

void ItemAction::Setup() {
    CharaAction::Setup();
    if (startMode == StartMode::InBalloon && shadowObj) shadowObj->SetActive(false);
}

void ItemAction::TouchObjectEnded() {
    CharaAction::TouchObjectEnded();
    if (anim) anim->SetTrigger("Jump");
    SetCollectionMode(true);
    // An item is used once: its record gave up its slot the first time.
    if (!param || param->saveIndex == ParamString::kNoSlot) return;
    if (!controlSequence || !controlSequence->saveData) return;
    MySaveData& save = *controlSequence->saveData;
    const int keys = anim ? ItemKeyGet::KeysGivenBy(*anim) : 0;
    // One commit: a crash between the record's removal and the keys would lose both.
    controlSequence->prefs().WriteTogether([&] {
        save.DeleteNekoData(*param);
        if (keys > 0) save.AddKeyNumber(keys);
    });
}

void ItemAction::StartMoving() {
    CharaAction::StartMoving();
    SetCollectionMode(true);
}

}  // namespace wd::game
