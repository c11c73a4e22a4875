#include "game/objects/ItemPaintSet.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/input/MyParticle.h"
#include "game/objects/CharaAction.h"
#include "game/objects/NekoAction.h"

namespace wd::game {

void ItemPaintSet::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    curIndex = 0;
    CharaAction& item = *animator.object().GetComponent<CharaAction>();
    item.controlSequence->particle->AddLiquidParticle(animator.object(), item.patternTex);
}

void ItemPaintSet::StateTick(Animator& animator, const AnimatorStateInfo& state) {
    UpdatePaint(animator, state);
}

void ItemPaintSet::StateExit(Animator& animator, const AnimatorStateInfo& state) {
    UpdatePaint(animator, state);
}

void ItemPaintSet::UpdatePaint(Animator& animator, const AnimatorStateInfo& stateInfo) {
    CharaAction* item = animator.object().GetComponent<CharaAction>();
    if (!item) return;
    ControlSequence& hub = *item->controlSequence;
    FolderControl* cats = hub.GetFolder(FolderControl::FolderType::Neko);
    if (!cats) return;
    const int n = cats->transform().childCount();
    const int end = static_cast<int>(
        std::min(static_cast<float>(n), stateInfo.normalizedTime * static_cast<float>(n)));
    for (int i = curIndex; i < end; ++i) {
        NekoAction* cat = cats->transform().GetChild(i).object().GetComponent<NekoAction>();
        if (!cat) continue;
        if (Material* material = cat->material())
            material->SetTexture("_PatternTex", item->patternTex);
        cat->param->CSV2Param(item->refNekoCell);
        hub.saveData->UpdateNekoData(*cat->param);
    }
    curIndex = end;
}

}  // namespace wd::game
