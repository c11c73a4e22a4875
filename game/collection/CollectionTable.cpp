/*
 * Builds the grid of list cells and runs the one panel that can be open over it. Setup makes a
 * cell per listed row; after that ValueChangeCheck does the upkeep, laying the grid out again when
 * the width has changed, then updating the cells and arrows. CreateCell also makes the panels and
 * remembers the open one in dispPanel_, which blocks list taps until BackgroundButtonClickCheck
 * closes it. The grid's scale comes from laidOutWidth_, so that must be set before a cell is
 * placed.
 */
#include "game/collection/CollectionTable.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/collection/CollectionCell.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVData.h"
#include "game/data/ParamString.h"

namespace wd::game {

ScrollView& CollectionTable::scrollView() const { return *object().GetComponent<ScrollView>(); }

void CollectionTable::Setup() {
    Ref<CollectionTable> self = this;
    // The cells' creatures and marks are sprites outside the scroll view: they follow their
    // cells only through this check.
    scrollView().AddValueChangedListener([self](float) {
        // The listener tests its Ref, so a scroll reported after the table is gone does nothing.
        if (self) self->ValueChangeCheck();
    });
    for (const auto& [id, row] : controlSequence->csvData->dataForDic) {
        if (!row->isCollection()) continue;
        auto ps = std::make_shared<ParamString>();
        ps->CSV2Param(row);
        CreateCell(ps, nullptr, TemplateType::Cell);
    }
    // Comes after the cells, because each one set the content's height and the position is a
    // fraction of the scrollable length.
    scrollView().SetVerticalNormalizedPosition(1);
    ValueChangeCheck();
}

float CollectionTable::ListWidth() const { return scrollView().viewport()->rect().width; }

float CollectionTable::GridScale() const {
    const float columns = static_cast<float>(columnCount);
    // One more gap than columns, for both outer sides. Three cells of 300 with gaps of 30 need 900
    // + 120 = 1020; a list 510 wide gives 0.5, one 1200 wide stays at 1.
    const float needed = columns * cellSize.x + (columns + 1) * spacing.x;
    return std::min(1.0f, laidOutWidth_ / needed);
}

void CollectionTable::LayOutGrid() {
    // Stored first: GridScale reads it for each cell below, and a check started by the scroll
    // listener meanwhile finds the width up to date and does not lay out again.
    laidOutWidth_ = ListWidth();
    // The list stands where it stood (at its end, say) in the content's new length, which the
    // content's offset alone would not keep.
    const float position = scrollView().verticalNormalizedPosition();
    int index = 0;
    // Children without a CollectionCell take no index and leave no hole. The order of the children
    // decides the places.
    for (Transform* child : scrollView().content()->transform().children())
        if (child->object().GetComponent<CollectionCell>()) PlaceInGrid(child->object(), index++);
    scrollView().SetVerticalNormalizedPosition(position);
}

void CollectionTable::OnShown() {
    ValueChangeCheck();
    controlSequence->UpdateKeyNumber();
}

CollectionCell& CollectionTable::CreateCell(std::shared_ptr<ParamString> ps,
                                            CollectionCell* parentCell, TemplateType type) {
    const bool listCell = type == TemplateType::Cell;
    SceneObject& parent =
        listCell ? scrollView().content()->object() : *backgroundObj->parentObject();
    SceneObject& made =
        scene().Instantiate(*templateArray[static_cast<size_t>(type)], {}, 0, &parent);
    CollectionCell& cell = *made.GetComponent<CollectionCell>();
    // Handed over right after the cell is made, since its Setup reads the record and reaches the
    // hub through the table.
    cell.psData = ps;
    cell.parentTable = this;
    cell.parentCell = parentCell;
    made.transform().SetLocalScale({1, 1, 1});
    if (listCell) {
        laidOutWidth_ = ListWidth();
        made.SetName("Cell" + ps->csvCell->id);
        PlaceInGrid(made, listCount_++);
    } else {
        made.transform().SetSiblingIndex(backgroundObj->transform().GetSiblingIndex() + 1);
        dispPanel_ = &cell;
    }
    return cell;
}

void CollectionTable::PlaceInGrid(SceneObject& cell, int index) const {
    const int column = index % columnCount;
    const int row = index / columnCount;
    const float centre = static_cast<float>(columnCount - 1) * 0.5f;
    const float scale = GridScale();
    const Vec2 size = cellSize * scale;
    const Vec2 gap = spacing * scale;
    RectTransform& rt = *cell.GetComponent<RectTransform>();
    rt.Set({0.5f, 1}, {0.5f, 1}, {-size.x * 0.5f, -size.y * 0.5f}, {size.x * 0.5f, size.y * 0.5f});
    // Columns are counted from the middle one and rows downwards from the top. At scale 1, index 4
    // of three columns is column 1, row 1: x is 0 and y is -(40 + 330 + 150) = -520.
    rt.SetAnchoredPosition(
        {(static_cast<float>(column) - centre) * (size.x + gap.x),
         -(margin + static_cast<float>(row) * (size.y + gap.y) + size.y * 0.5f)});
    RectTransform& content = *scrollView().content();
    // Height up to this cell's row, so the last cell placed decides and cells must be placed in
    // rising index order. Row 1 at scale 1 gives 80 + 600 + 30 = 710; the margin does not shrink
    // with the cells.
    const float height =
        margin * 2 + static_cast<float>(row + 1) * size.y + static_cast<float>(row) * gap.y;
    content.SetSizeDelta({content.sizeDelta().x, height});
}

void CollectionTable::ValueChangeCheck() {
    if (ListWidth() != laidOutWidth_) LayOutGrid();
    for (Transform* child : scrollView().content()->transform().children())
        if (auto* cell = child->object().GetComponent<CollectionCell>()) cell->ValueChangeCheck();
    const float position = scrollView().verticalNormalizedPosition();
    if (arrowUpObj) arrowUpObj->SetActive(position < kArrowUpBelow);
    if (arrowDownObj) arrowDownObj->SetActive(position > kArrowDownAbove);
}

bool CollectionTable::TakesCellTaps() const {
    if (dispPanel_) return false;
    // Without a closed panel there is no time to count from, so the first tap is not held back.
    return !panelClosedAt_ || engine().time().RealSecondsPassed(*panelClosedAt_, cellTapDelay);
}

void CollectionTable::BackgroundButtonClickCheck() {
    if (!object().activeSelf()) return;
    if (CollectionCell* panel = dispPanel_.Get()) {
        // Must precede the panel's destruction, as its sprites live outside it; a detail panel
        // also records here that it was seen.
        panel->DestroyAllNeko();
        scene().Destroy(panel->object());
        dispPanel_.Reset();
        panelClosedAt_ = engine().time().realtimeSinceStartup();
        // Runs after that record is made, so the list cell's new mark is judged on the updated
        // state.
        ValueChangeCheck();
        // Back to the list it never left, with a skip as on the way in: hiding and showing the
        // collection again would end the effects just started on it (an unlock's stars).
        controlSequence->skipObjectReset = true;
    }
    // Fired even when no panel was open, but then without the skip set above.
    if (Animator* flow = controlSequence->object().GetComponent<Animator>())
        flow->SetTrigger("Collection");
}

}  // namespace wd::game
