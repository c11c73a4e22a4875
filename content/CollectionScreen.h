#pragma once
// The collection screen: a canvas on its own sorting layer with the title, the key count and
// the met/total counter behind its label, the scrolling list of cells with its up and down
// arrows (in a band under the list; they glide the list to the top or the bottom), the
// background that closes panels and the button back to the play field. All but the
// background keep inside the screen's safe area. The collection's folder (the creatures and
// marks the cells place) sits beside the canvas under the screen's root, so it shows and
// hides with the screen.
// Built inactive: the flow shows the root with the collection screen. The play scene switches
// it on as it is built, so that the list is made at the scene's first Setups; the flow's
// start-up state switches it off again before anything is drawn.
#include "engine/core/Ref.h"

namespace wd {
class Scene;
class SceneObject;
class Text;
}  // namespace wd

namespace wd::game {
class CollectionTable;
class ControlSequence;
}  // namespace wd::game

namespace wd::content {

struct CollectionScreen {
    /// The screen's root, named "CollectionScreen": the canvas and the folder container.
    Ref<SceneObject> root;
    /// The container of the Collection folder, for `ControlSequence::folderArray`.
    Ref<SceneObject> folders;
    /// The list (on the scroll view's object, beside the arrows' animator).
    Ref<game::CollectionTable> table;
    /// The hub's two counters, for `ControlSequence::keyCount` and `TotalCount`.
    Ref<Text> keyCount;
    Ref<Text> totalCount;

    /// Builds the screen under no parent, for the hub `hub`. The cells come at the table's
    /// Setup, when the screen is first active, from the hub's catalogue.
    static CollectionScreen Build(Scene& scene, game::ControlSequence& hub);
};

}  // namespace wd::content
