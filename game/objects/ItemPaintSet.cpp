#include "game/objects/ItemPaintSet.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Material.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/input/MyParticle.h"
#include "game/objects/CharaAction.h"
#include "game/objects/NekoAction.h"

namespace wd::game {
namespace {

/// The cat kind the item paints into: the one its balloon drew for it, or for an item back
/// from the save (whose record keeps no reference) the first unlocked cat kind in the item's
/// own pattern. Null when no cat kind wears that pattern.
std::shared_ptr<const CSVCell> ReferenceKind(const CharaAction& item, CSVData& catalogue) {
    if (item.refNekoCell) return item.refNekoCell;
    if (!item.param) return nullptr;
    const std::vector<std::string>* unlocked =
        catalogue.dataForUnlock.Find(FolderControl::FolderType::Neko);
    if (!unlocked) return nullptr;
    for (const std::string& id : *unlocked) {
        const std::shared_ptr<const CSVCell>& row = *catalogue.dataForDic.Find(id);
        if (row->pattern == item.param->pattern) return row;
    }
    return nullptr;
}

/// Turns the cat's record into `kind` and saves it, unless it is that kind already.
void SaveKind(NekoAction& cat, const std::shared_ptr<const CSVCell>& kind, MySaveData& save) {
    if (cat.param->csvCell == kind) return;
    cat.param->CSV2Param(kind);
    save.UpdateNekoData(*cat.param);
}

}  // namespace

void ItemPaintSet::StateEnter(Animator& animator, const AnimatorStateInfo&) {
    curIndex = 0;
    CharaAction& item = *animator.object().GetComponent<CharaAction>();
    ControlSequence& hub = *item.controlSequence;
    hub.particle->AddLiquidParticle(animator.object(), item.patternTex);
    // The cats on the field take the paint's kind in the save at once, in one commit, while
    // the look spreads over the run: a screen that hides the field (the collection) holds
    // the run where it is, and a meadow saved half-painted would come back so.
    FolderControl* cats = hub.GetFolder(FolderControl::FolderType::Neko);
    const std::shared_ptr<const CSVCell> reference = ReferenceKind(item, *hub.csvData);
    if (!cats || !reference) return;
    hub.prefs().WriteTogether([&] {
        for (Transform* child : cats->transform().children())
            if (NekoAction* cat = child->object().GetComponent<NekoAction>())
                SaveKind(*cat, reference, *hub.saveData);
    });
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
    // Without a kind for the records no cat shows the pattern, so that what the player sees
    // after a paint is what comes back at the next launch.
    const std::shared_ptr<const CSVCell> reference = ReferenceKind(*item, *hub.csvData);
    const int n = cats->transform().childCount();
    const int end = static_cast<int>(
        std::min(static_cast<float>(n), stateInfo.normalizedTime * static_cast<float>(n)));
    for (int i = curIndex; i < end; ++i) {
        NekoAction* cat = cats->transform().GetChild(i).object().GetComponent<NekoAction>();
        if (!cat || !reference) continue;
        if (Material* material = cat->material())
            material->SetTexture("_PatternTex", item->patternTex);
        // Saved already unless it joined the field after the paint began.
        SaveKind(*cat, reference, *hub.saveData);
    }
    curIndex = end;
}

}  // namespace wd::game
