#pragma once
// The collection's templates: the list cell and the detail and lock panels (each a cell with
// its layout and the placement of its creature and marks), and the marks themselves (new,
// question, lock). The panels carry a canvas of their own on the panel layer, so they and
// their creature draw over the list and its creatures.
#include <array>

#include "engine/core/Template.h"
#include "game/collection/CollectionTable.h"

namespace wd::content {

class GameAssets;

class CollectionTemplates {
public:
    using Set = std::array<TemplateRef, static_cast<int>(game::CollectionTable::TemplateType::Max)>;

    /// Real seconds a panel waits after opening before its buttons take a tap, and the list
    /// after a panel closed before its cells take one, as long as a question waits for its
    /// answer: a tap meant for what was there a moment ago does not act on what came instead.
    static constexpr float kTapDelaySeconds = 0.4f;

    /// Cell, detail panel and lock panel, by CollectionTable::TemplateType.
    static Set Make(GameAssets& assets);
};

}  // namespace wd::content
