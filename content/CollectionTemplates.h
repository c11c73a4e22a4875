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

    /// Cell, detail panel and lock panel, by CollectionTable::TemplateType.
    static Set Make(GameAssets& assets);
};

}  // namespace wd::content
