#pragma once
// The lock panel of a kind that still needs keys: its hint and how many keys are missing, and
// a button that spends one key of the player's stock on it. The last missing key unlocks the
// kind: the panel closes with a sound and stars on the list cell, and the next balloon brings
// the kind in every seat.
#include <string>

#include "engine/core/Ref.h"
#include "game/collection/CollectionCell.h"

namespace wd {
class Button;
class Text;
}  // namespace wd

namespace wd::game {

class MessageCell;

class CollectionLock : public CollectionCell {
public:
    /// The hint and the number of missing keys.
    Ref<Text> descText;
    /// Spends one key; pressable only while the stock holds one.
    Ref<Button> keyButton;

    /// The cell's objects, then the text and the button's state.
    void Setup() override;
    /// Spends one key on the kind; the disabled button keeps it from running on an empty stock.
    /// Once the kind is unlocked it spends nothing more.
    void UseKeyButton();

    /// The panel's two lines: the hint, then the missing keys framed by the message row.
    static std::string LockText(const CSVCell& row, const MessageCell& unlockKeyNum, int missing,
                                bool japanese);

private:
    void UpdateText();
};

}  // namespace wd::game
