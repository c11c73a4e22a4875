#pragma once
// The collection list: the component of the list's scroll view. It makes one cell per listed
// kind of the catalogue (rows with a display number, in catalogue order), keeps the cells'
// creatures and marks in step with the scroll position, shows the arrows that say the list
// goes on above or below, and opens and closes the one panel (detail or lock) a cell opens.
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace wd {
class SceneObject;
class ScrollView;
}  // namespace wd

namespace wd::game {

class CollectionCell;
class ControlSequence;
class ParamString;

class CollectionTable : public Component {
public:
    /// The templates the table makes: list cells and the two panels.
    enum class TemplateType { Cell, Detail, Lock, Max };

    /// The up arrow shows while the vertical position is below kArrowUpBelow (there is more
    /// above); the down arrow while it is above kArrowDownAbove.
    static constexpr float kArrowUpBelow = 0.98f;
    static constexpr float kArrowDownAbove = 0.02f;

    // Set in the scene.
    Ref<ControlSequence> controlSequence;
    /// Cell, detail panel and lock panel templates, by TemplateType.
    std::array<TemplateRef, static_cast<int>(TemplateType::Max)> templateArray;
    /// The screen's background; panels are placed beside it, under its parent.
    Ref<SceneObject> backgroundObj;
    /// The arrows that show the list goes on above and below.
    Ref<SceneObject> arrowUpObj;
    Ref<SceneObject> arrowDownObj;
    /// The list's grid in canvas units: cells per row, a cell's size, the gaps between cells
    /// and the margin above the first row and below the last. Where the list is narrower than
    /// the row and a gap at each side, cells and gaps shrink alike to fit it.
    int columnCount = 3;
    Vec2 cellSize{300, 300};
    Vec2 spacing{30, 30};
    float margin = 40;
    /// Real seconds after a panel closed before the list's cells take a tap (0: at once). The
    /// panel's buttons sit over cells: a finger still tapping the key button when the last key
    /// closes the panel would open the panel of the cell under it, and spend keys there on a
    /// kind the player never chose.
    float cellTapDelay = 0;

    /// Builds the list, scrolls to the top and brings the cells up to date.
    void Setup() override;
    /// Brings the cells up to date and refreshes the hub's key and unlock counters.
    void OnShown() override;
    /// Brings the cells up to date: a change of screen may have switched every piece of the
    /// collection's folder on again (closing a panel returns to the collection screen).
    void Tick() override { ValueChangeCheck(); }

    /// Makes a cell of `type` for the record `ps`: a list cell under the scroll view's content,
    /// or a panel beside the background, which becomes the open panel.
    CollectionCell& CreateCell(std::shared_ptr<ParamString> ps, CollectionCell* parentCell,
                               TemplateType type);
    /// Places every list cell's objects and sets the arrows; runs whenever the list scrolls.
    /// A list whose width has changed since its cells were placed (a screen turned, a window
    /// resized) places them in the grid again first.
    void ValueChangeCheck();
    /// A tap on the background: closes the open panel, if any, and returns to the collection
    /// screen (leaving the list's objects as they are, as opening the panel did). Does nothing
    /// while the table's own object is switched off.
    void BackgroundButtonClickCheck();

    /// The open panel, or null.
    CollectionCell* dispPanel() const { return dispPanel_.Get(); }
    /// Whether the list's cells take a tap now: no panel is open, and cellTapDelay has passed
    /// since the last one closed.
    bool TakesCellTaps() const;
    /// The scroll view on the table's object.
    ScrollView& scrollView() const;

private:
    /// Puts the list's `index`-th cell in its place of the grid and makes the content tall
    /// enough for it.
    void PlaceInGrid(SceneObject& cell, int index) const;
    /// Places every list cell in the grid again, for the list's width now.
    void LayOutGrid();
    /// The list's width in canvas units.
    float ListWidth() const;
    /// How much the cells and gaps shrink to fit the list's width; 1 where they fit as they are.
    float GridScale() const;

    Ref<CollectionCell> dispPanel_;
    int listCount_ = 0;
    /// The list's width when the cells were last placed.
    float laidOutWidth_ = 0;
    /// Real seconds since start when a panel last closed; none has yet.
    std::optional<double> panelClosedAt_;
};

}  // namespace wd::game
