/*
 * Puts one row of the message table on screen and turns the player's answer into calls on the hub.
 * Open or Setup builds the texts; SelectYes or SelectNo then acts for the message's key, and
 * DispDone fires the flow trigger and destroys the dialog. Two flags guard the path: shown_ keeps
 * Setup from building again what Open built, and answered_ lets only the first answer through.
 */
#include "game/dialogs/MessageDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/control/ControlSequence.h"
#include "game/data/LocalizeText.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"
#include "game/input/MyParticle.h"

namespace wd::game {

namespace {

using KeyType = MessageCell::KeyType;

/// The flow trigger a dialog of `key` fires when it closes with `yes` or with no; empty
/// for none. Agreeing to a video stays on the reward screen, which plays it.
const char* FollowUpTrigger(KeyType key, bool yes) {
    // Only MovieYesNo depends on the answer; ResetWhite goes to Title after a no as well.
    switch (key) {
        case KeyType::MovieYesNo:
            return yes ? "" : "Game";
        case KeyType::MovieCancel:
        case KeyType::MovieError:
        case KeyType::MovieNotReady:
        case KeyType::HowToStart:
        case KeyType::HowToBalloon:
        case KeyType::HowToCollection:
            return "Game";
        case KeyType::ResetWhite:
            return "Title";
        default:
            return "";
    }
}

// MovieYesNo is not among these keys: its no goes through DeclineCalledReward instead.
bool GivesUpReward(KeyType key) {
    return key == KeyType::MovieCancel || key == KeyType::MovieError ||
           key == KeyType::MovieNotReady;
}

bool IsHowTo(KeyType key) {
    return key == KeyType::HowToStart || key == KeyType::HowToBalloon ||
           key == KeyType::HowToCollection;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += "\n";
        joined += lines[i];
    }
    return joined;
}

}  // namespace

// With a small text, "A", "B", "C" gives small "C" and main "A\nB\n"; without one, main is
// "A\nB\nC". "A" and two empty lines give just "A" either way.
MessageDialog::Texts MessageDialog::ComposeTexts(const std::string& line1, const std::string& line2,
                                                 const std::string& line3, bool withSmall) {
    Texts texts;
    std::vector<std::string> lines = {line1, line2, line3};
    if (withSmall) {
        texts.small = line3;
        if (!line3.empty()) lines.pop_back();
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The small text sits under the main one: a last, empty line keeps them apart.
    if (withSmall && !texts.small.empty()) lines.emplace_back();
    texts.main = JoinLines(lines);
    return texts;
}

void MessageDialog::Open(ControlSequence& hub, MessageCell::KeyType key) {
    controlSequence = &hub;
    keyType = key;
    ShowTexts();
}

void MessageDialog::Prepare() { openedAt_ = engine().time().realtimeSinceStartup(); }

bool MessageDialog::TakesAnswers() const {
    return engine().time().RealSecondsPassed(openedAt_, answerDelay);
}

void MessageDialog::Setup() {
    if (!shown_) ShowTexts();
}

void MessageDialog::ShowTexts() {
    shown_ = true;
    MessageData& table = *controlSequence->messageData;
    for (const Ref<LocalizeBase>& label : localizeArray)
        if (label) label->messageData = &table;
    // A key the table lacks leaves the message texts untouched; the labels are still localised.
    if (const MessageCell* cell = table.Find(keyType)) {
        const bool ja = table.UseJapanese();
        const Texts texts =
            ComposeTexts(ja ? cell->ja1 : cell->en1, ja ? cell->ja2 : cell->en2,
                         ja ? cell->ja3 : cell->en3, static_cast<bool>(messageTextSmall));
        if (messageTextSmall) messageTextSmall->SetText(texts.small);
        messageText->SetText(texts.main);
        // A how-to dialog's confirming button starts the game rather than saying OK.
        if (okTextType && cell->button == MessageCell::ButtonType::HowTo)
            okTextType->keyType = KeyType::DialogHowToStart;
    }
    // Comes last because the confirming button's key may have changed just above.
    for (const Ref<LocalizeBase>& label : localizeArray)
        if (label) label->Localize();
}

void MessageDialog::SelectYes() {
    if (answered_) return;
    // Set before the effects, so a second tap cannot reset the field or accept the video twice.
    answered_ = true;
    if (keyType == KeyType::ResetWhite) ResetPlayField();
    if (keyType == KeyType::MovieYesNo) controlSequence->AcceptRewardVideo();
    DispDone(true);
}

// Only a no records a how-to as done; a yes fires the same Game trigger without recording it.
void MessageDialog::SelectNo() {
    if (answered_) return;
    answered_ = true;
    if (GivesUpReward(keyType))
        controlSequence->RemoveCalledReward(false);
    else if (keyType == KeyType::MovieYesNo)
        controlSequence->DeclineCalledReward();
    else if (IsHowTo(keyType))
        controlSequence->saveData->DoneHowTo(1);
    DispDone(false);
}

void MessageDialog::ResetPlayField() {
    ControlSequence& hub = *controlSequence;
    // The clearing has to come before the load, which fills the folders again from the saves.
    hub.ResetAllFolder();
    hub.LoadAndSetAllFolder();
    if (hub.particle) hub.particle->AddLiquidParticleFromReset();
    hub.saveData->SendResetData();
}

// A missing hub or Animator only loses the trigger; the dialog is destroyed all the same.
void MessageDialog::DispDone(bool yes) {
    const std::string trigger = FollowUpTrigger(keyType, yes);
    if (!trigger.empty() && controlSequence)
        if (Animator* flow = controlSequence->object().GetComponent<Animator>())
            flow->SetTrigger(trigger);
    scene().Destroy(object());
}

}  // namespace wd::game
