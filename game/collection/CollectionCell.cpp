/*
 * Makes the sprites that go with one collection entry and keeps them matched to the entry's
 * rectangle. Setup fills the slots and ends in ValueChangeCheck, which the table runs again for
 * its list cells on scrolling and on its tick; that check asks Shows whether a slot's object is
 * due and Place where it goes. The kind's state is asked for afresh on each check, so a key just
 * spent shows at the next one. The hub is reached through the table, so psData and parentTable
 * must be set before Setup.
 */
#include "game/collection/CollectionCell.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/CollectionTable.h"
#include "game/control/ControlSequence.h"
#include "game/control/GlobalParam.h"
#include "game/data/CSVCell.h"
#include "game/data/LocalizeBase.h"
#include "game/data/ParamString.h"
#include "game/field/ExtensionSceneObject.h"
#include "game/input/MyParticle.h"
#include "game/objects/CharaAction.h"

namespace wd::game {
namespace {

size_t Slot(CollectionCell::ObjType type) { return static_cast<size_t>(type); }

/// Rectangles that share only an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict: with a covering x from 0 to 100 and b starting at 100, 100 < 100
    // fails, so a cell that only touches the limit counts as off screen.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

const CSVCell* CollectionCell::csvCell() const { return psData ? psData->csvCell.get() : nullptr; }

ControlSequence& CollectionCell::hub() const { return *parentTable->controlSequence; }

SceneObject* CollectionCell::obj(ObjType type) const { return objArray[Slot(type)].Get(); }

// Needs a catalogue row, as the pointer is used unchecked; ValueChangeCheck leaves early on a cell
// without a record before it gets here.
bool CollectionCell::isUnlocked() const { return csvCell()->isUnlock(hub().prefs()); }

void CollectionCell::Prepare() { madeAt_ = engine().time().realtimeSinceStartup(); }

bool CollectionCell::TakesTaps() const {
    return engine().time().RealSecondsPassed(madeAt_, tapDelay);
}

void CollectionCell::Setup() {
    ControlSequence& h = hub();
    for (const Ref<LocalizeBase>& localize : localizeArray)
        if (localize) localize->messageData = h.messageData;
    // Labels have their messages by now, so a cell without a record still reads correctly; it just
    // gets no objects.
    if (!psData) return;
    const Vec3 position = rectTransform->transform().position();
    for (int i = 0; i < kObjCount; ++i) {
        const auto type = static_cast<ObjType>(i);
        if (!templateArray[Slot(type)]) continue;
        SceneObject* made = MakeObject(type, position);
        if (!made) continue;
        // The objects hang under the folder, not under the cell. Moving or destroying the cell
        // therefore does not carry them along: ValueChangeCheck has to place them and
        // DestroyAllNeko has to remove them.
        made->transform().SetParent(
            &h.GetFolder(FolderControl::FolderType::Collection)->transform(), true);
        ExtensionSceneObject::ChangeAllLayerName(*made, changeLayerName);
        objArray[Slot(type)] = made;
    }
    ValueChangeCheck();
}

SceneObject* CollectionCell::MakeObject(ObjType type, Vec3 position) {
    if (type != ObjType::Neko) return &scene().Instantiate(*templateArray[Slot(type)], position);
    SceneObject* creature = hub().AddAnimal(position, psData);
    if (!creature) return nullptr;
    if (auto* chara = creature->GetComponent<CharaAction>()) {
        chara->param = psData;
        chara->startMode = CharaAction::StartMode::Collection;
    }
    return creature;
}

// On screen, a locked kind shows the question mark and the lock, an unlocked one its creature,
// plus the new mark while its row asks for it.
bool CollectionCell::Shows(ObjType type, bool visible, bool unlocked) const {
    if (!visible) return false;
    switch (type) {
        case ObjType::Neko:
            return unlocked;
        case ObjType::New:
            return unlocked && csvCell()->isAddNewIconCollection(hub().prefs());
        case ObjType::Question:
        case ObjType::Lock:
            return !unlocked;
        case ObjType::Max:
            break;
    }
    return false;
}

void CollectionCell::ValueChangeCheck() {
    if (!psData) return;
    const bool unlocked = isUnlocked();
    const Rect cellRect = rectTransform->WorldRect();
    const bool visible = Overlaps(cellRect, GlobalParam::limits().limitRect);
    const Vec3 cellPosition = rectTransform->transform().position();
    for (int i = 0; i < kObjCount; ++i) {
        const auto type = static_cast<ObjType>(i);
        // Null for a slot without a template, or when the object has gone since Setup, so the slot
        // is looked up on each check.
        SceneObject* target = obj(type);
        if (!target) continue;
        if (!Shows(type, visible, unlocked)) {
            ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(*target, false);
            // Hidden objects are not moved. Their place and size go stale until Place runs again,
            // just before they are switched on.
            continue;
        }
        Place(type, *target, cellRect, cellPosition);
        ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(*target, true);
    }
}

void CollectionCell::Place(ObjType type, SceneObject& target, const Rect& cellRect,
                           Vec3 cellPosition) const {
    const float size = cellRect.width * scaleArray[Slot(type)];
    // An accessory is a large prop: at half the size it fits the cell as a creature does.
    const bool halved =
        type == ObjType::Neko && psData->type == FolderControl::FolderType::Accessory;
    const float scale = halved ? size * 0.5f : size;
    target.transform().SetLocalScale({scale, scale, scale});
    // The offset uses the full size even for a halved accessory. With a cell width of 200 and a
    // scale entry of 0.5, size is 100: an accessory is scaled to 50, yet an offset of 0.1 still
    // moves it by 10.
    target.transform().SetPosition(cellPosition + positionOffsetArray[Slot(type)] * size);
}

void CollectionCell::ButtonClickCheck() {
    CollectionTable& table = *parentTable;
    if (!table.TakesCellTaps()) return;
    const auto type =
        isUnlocked() ? CollectionTable::TemplateType::Detail : CollectionTable::TemplateType::Lock;
    table.CreateCell(psData, this, type);
    ControlSequence& h = hub();
    // Raised before the trigger, so that it is already set when the flow changes screen. The lock
    // panel uses the "Detail" trigger too.
    h.skipObjectReset = true;
    if (Animator* flow = h.object().GetComponent<Animator>()) flow->SetTrigger("Detail");
}

void CollectionCell::DestroyAllNeko() {
    for (Ref<SceneObject>& slot : objArray) {
        if (SceneObject* target = slot.Get()) scene().Destroy(*target);
        // Emptied at once, so obj() gives null from here on and a second call finds nothing to
        // destroy.
        slot.Reset();
    }
}

void CollectionCell::AddStarParticle() {
    // When the lock panel calls this, the table's check has already hidden the mark of the
    // unlocked kind; the object still exists and gives the burst its place.
    if (SceneObject* lock = obj(ObjType::Lock))
        hub().particle->AddStarParticle(*lock, MyParticle::ParticleType::CollectionStar);
}

void CollectionCell::JumpNeko() {
    SceneObject* creature = obj(ObjType::Neko);
    if (Animator* animator = creature ? creature->GetComponent<Animator>() : nullptr)
        animator->SetTrigger("Jump");
}

}  // namespace wd::game
