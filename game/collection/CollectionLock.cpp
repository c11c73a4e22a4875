#include "game/collection/CollectionLock.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionTable.h"
#include "game/control/ControlSequence.h"
#include "game/data/CSVCell.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"
#include "game/data/ParamString.h"
#include "game/field/FolderBalloon.h"
#include "game/input/MySound.h"

namespace wd::game {

std::string CollectionLock::LockText(const CSVCell& row, const MessageCell& unlockKeyNum,
                                     int missing, bool japanese) {
    const std::string count = std::to_string(missing);
    if (japanese) return row.secret1 + "\n" + unlockKeyNum.ja1 + count + unlockKeyNum.ja2;
    // en1 reads for two keys or more, en2 for the last one.
    return row.secret1_en + "\n" + (missing >= 2 ? unlockKeyNum.en1 : unlockKeyNum.en2) + count;
}

void CollectionLock::Setup() {
    CollectionCell::Setup();
    UpdateText();
}

void CollectionLock::UpdateText() {
    ControlSequence& h = hub();
    const CSVCell& row = *csvCell();
    const int missing = row.required_key - h.prefs().GetInt(row.unlockKeyKey());
    const MessageData& messages = *h.messageData;
    descText->SetText(LockText(row, *messages.Find(MessageCell::KeyType::UnlockKeyNum), missing,
                               messages.UseJapanese()));
    keyButton->SetInteractable(h.saveData->GetKeyNumber() > 0);
}

void CollectionLock::UseKeyButton() {
    // The panel of a kind just unlocked stays until the frame ends: a second finger lifted
    // off the button in that frame would spend a key on a kind that needs no more, and bring
    // it twice.
    if (isUnlocked()) return;
    ControlSequence& h = hub();
    // One commit: a crash between the two would keep the key in stock and spent at once.
    h.prefs().WriteTogether([&] {
        h.saveData->UseUnlockKey(*psData, 1);
        h.saveData->AddKeyNumber(-1);
    });
    UpdateText();
    parentTable->ValueChangeCheck();
    h.UpdateKeyNumber();
    if (!isUnlocked()) {
        h.sound->PlayCommon(MySound::SoundType::UseKey);
        return;
    }
    // The panel's destruction waits for the end of the frame, so the table, the list cell
    // and the hub are still reached through it below.
    parentTable->BackgroundButtonClickCheck();
    h.sound->PlayCommon(MySound::SoundType::Unlock);
    parentCell->AddStarParticle();
    if (auto* spawner =
            dynamic_cast<FolderBalloon*>(h.GetFolder(FolderControl::FolderType::Balloon)))
        spawner->AddUnlock(csvCell()->id);
}

}  // namespace wd::game
