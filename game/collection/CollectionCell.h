#pragma once
// One entry of the collection list: a UI rectangle with a button, over which the cell places
// scene objects of its own (the kind's creature, the mark of a newly unlocked kind, a question
// mark and a lock). They are sprites, not UI, so the cell sizes and moves them itself in units
// of its own width on screen and hides them while the cell is scrolled off the screen. The
// detail and lock panels are cells too and share this base.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace wd {
class RectTransform;
class SceneObject;
}  // namespace wd

namespace wd::game {

class CSVCell;
class CollectionTable;
class ControlSequence;
class LocalizeBase;
class ParamString;

class CollectionCell : public Component {
public:
    /// The four objects a cell shows.
    enum class ObjType { Neko, New, Question, Lock, Max };
    static constexpr int kObjCount = static_cast<int>(ObjType::Max);

    // Authored with the template.
    /// The cell's own rectangle on screen.
    Ref<RectTransform> rectTransform;
    /// The sorting layer every sprite of the cell's objects is moved to.
    std::string changeLayerName;
    /// The marks' templates; the Neko entry only switches the creature on (the creature comes
    /// from its kind's own template).
    std::array<TemplateRef, kObjCount> templateArray;
    /// Where each object sits relative to the cell, in units of the object's size.
    std::array<Vec3, kObjCount> positionOffsetArray{};
    /// Each object's size as a fraction of the cell's width.
    std::array<float, kObjCount> scaleArray{};
    /// The cell's localised labels and pictures; they get the hub's message table at Setup.
    std::vector<Ref<LocalizeBase>> localizeArray;
    /// Real seconds from a panel's opening before its buttons take a tap (0: at once). The
    /// second tap of a double tap on a list cell lands on the panel the first one opened: on
    /// the key button it would spend a key on a lock never read, on the shade it would close
    /// the panel, and count a detail as seen, before the player could look.
    float tapDelay = 0;

    // Handed over by the table that makes the cell.
    /// The kind shown.
    std::shared_ptr<ParamString> psData;
    /// The table that made the cell.
    Ref<CollectionTable> parentTable;
    /// For a panel, the list cell that opened it; none for list cells.
    Ref<CollectionCell> parentCell;

    /// The catalogue row of the kind shown; null without a record.
    const CSVCell* csvCell() const;

    /// Notes when the cell was made.
    void Prepare() override;
    /// Makes the objects under the Collection folder, then places them.
    void Setup() override;
    /// Whether the cell's buttons take a tap now: tapDelay has passed since it was made.
    bool TakesTaps() const;
    /// Places, sizes, shows or hides the objects for the cell's place on screen and the
    /// kind's state. A cell without a record is left alone.
    void ValueChangeCheck();
    /// The cell's button: opens the lock panel of a locked kind, the detail panel otherwise.
    /// While the table shows a panel the press is ignored: the open panel would otherwise
    /// stay on screen under the new one; so it is a moment after one closed
    /// (CollectionTable::TakesCellTaps).
    virtual void ButtonClickCheck();
    /// Destroys the cell's objects.
    virtual void DestroyAllNeko();
    /// A burst of collection stars at the cell's lock mark.
    void AddStarParticle();
    /// Fires "Jump" on the creature's animator.
    void JumpNeko();

    /// The object in a slot; null when the slot is empty or its object is gone.
    SceneObject* obj(ObjType type) const;
    /// Whether the kind has had enough keys spent on it.
    bool isUnlocked() const;

protected:
    /// The hub, through the table.
    ControlSequence& hub() const;

private:
    /// Makes the object of one slot at `position`; null when nothing was made.
    SceneObject* MakeObject(ObjType type, Vec3 position);
    /// Whether the object of a slot shows, for a cell on screen (`visible`) or not.
    bool Shows(ObjType type, bool visible, bool unlocked) const;
    void Place(ObjType type, SceneObject& target, const Rect& cellRect, Vec3 cellPosition) const;

    std::array<Ref<SceneObject>, kObjCount> objArray;
    /// Real seconds since start when the cell was made.
    double madeAt_ = 0;
};

}  // namespace wd::game
