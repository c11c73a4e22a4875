#pragma once
// The detail panel of an unlocked kind: its display number, name and three-line description
// in the system language. A kind unlocked with keys jumps the first time its detail opens;
// closing the panel records that the detail has been seen, which clears the kind's new mark.
#include "engine/core/Ref.h"
#include "game/collection/CollectionCell.h"

namespace wd {
class Text;
}

namespace wd::game {

class CollectionDetail : public CollectionCell {
public:
    Ref<Text> numberText;
    Ref<Text> nameText;
    Ref<Text> descText;

    /// The cell's objects, then the texts; the first view of a key-unlocked kind jumps.
    void Setup() override;
    /// The cell's objects go, and the kind's detail counts as seen.
    void DestroyAllNeko() override;

    /// The description's three lines joined, empty lines kept.
    static std::string DescriptionOf(const CSVCell& row, bool japanese);
};

}  // namespace wd::game
