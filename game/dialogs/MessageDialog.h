#pragma once
// A modal dialog on the UI canvas: one message of the message table in the system language,
// the buttons of its template, and what the chosen answer means for that message (reset the
// play field, give up a waiting reward, stop showing a how-to). Every answer then moves the
// flow on with the message's trigger and destroys the dialog. Opened only by
// ControlSequence::DispDialog, which opens it with the hub and the key.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"
#include "game/data/MessageCell.h"

namespace wd {
class Text;
}

namespace wd::game {

class ControlSequence;
class LocalizeBase;
class LocalizeText;

class MessageDialog : public Component {
public:
    /// Set by Open.
    Ref<ControlSequence> controlSequence;
    /// The message shown; set by Open.
    MessageCell::KeyType keyType = MessageCell::KeyType::ResetWhite;
    // Set in the template.
    /// The main text.
    Ref<Text> messageText;
    /// A smaller second text that takes the message's third line; may be absent.
    Ref<Text> messageTextSmall;
    /// The label of the confirming button; may be absent.
    Ref<LocalizeText> okTextType;
    /// Every localised label and picture of the dialog.
    std::vector<Ref<LocalizeBase>> localizeArray;
    /// Real seconds from its opening before its buttons take an answer (0: at once). A
    /// question whose answer cannot be undone waits a moment, so that the second tap of a
    /// double tap on what opened it, landing where its Yes now is, does not answer it unread.
    float answerDelay = 0;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::MessageDialog);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Shows message `key` of the hub's table: hands the table to the labels and builds every
    /// text at once, so that the dialog's first frame, which may come before its Setup,
    /// shows them all.
    void Open(ControlSequence& hub, MessageCell::KeyType key);
    /// Notes when the dialog opened.
    void Prepare() override;
    /// Builds the texts of a dialog whose hub and key were set without Open.
    void Setup() override;
    /// Whether its buttons take an answer now: answerDelay has passed since it opened.
    bool TakesAnswers() const;
    /// The positive answer: resets the play field for ResetWhite; otherwise only closes.
    void SelectYes();
    /// The negative answer: gives up the waiting reward for the video messages, records the
    /// how-to as done for the how-to messages; otherwise only closes.
    void SelectNo();

    /// The main text and the small text for three lines of a message: the third line goes to
    /// the small text when there is one, trailing empty lines are dropped, and a main text
    /// followed by a small one ends with a line break.
    struct Texts {
        std::string main;
        std::string small;
    };
    static Texts ComposeTexts(const std::string& line1, const std::string& line2,
                              const std::string& line3, bool withSmall);

private:
    /// Reset of the play field: clear the saves, reload the folders, splash, report.
    void ResetPlayField();
    /// Fires the message's follow-up trigger for the answer (`yes` or no) on the flow animator
    /// and destroys the dialog.
    void DispDone(bool yes);
    /// The texts of `keyType`, the labels' included.
    void ShowTexts();

    /// Open has built the texts already.
    bool shown_ = false;
    /// A dialog takes one answer; a second tap before it is gone does nothing.
    bool answered_ = false;
    /// Real seconds since start when it opened.
    double openedAt_ = 0;
};

}  // namespace wd::game
