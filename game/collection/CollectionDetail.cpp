/*
 * Fills the detail panel on top of the base cell and reports the view when it closes. Setup tests
 * the new mark before DestroyAllNeko records the detail as seen, so the jump belongs to the
 * opening and not to the closing.
 */
#include "game/collection/CollectionDetail.h"

#include "engine/ui/Text.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVCell.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"

namespace wd::game {

std::string CollectionDetail::DescriptionOf(const CSVCell& row, bool japanese) {
    if (japanese) return row.desc1 + "\n" + row.desc2 + "\n" + row.desc3;
    return row.desc1_en + "\n" + row.desc2_en + "\n" + row.desc3_en;
}

void CollectionDetail::Setup() {
    // Must come first: JumpNeko below needs the creature made here.
    CollectionCell::Setup();
    const CSVCell& row = *csvCell();
    const bool japanese = hub().messageData->UseJapanese();
    numberText->SetText(row.disp);
    nameText->SetText(japanese ? row.name : row.name_en);
    descText->SetText(DescriptionOf(row, japanese));
    if (row.isAddNewIconCollection(hub().prefs())) JumpNeko();
}

void CollectionDetail::DestroyAllNeko() {
    CollectionCell::DestroyAllNeko();
    hub().saveData->DoneCollectionShowDetail(*psData);
}

}  // namespace wd::game
