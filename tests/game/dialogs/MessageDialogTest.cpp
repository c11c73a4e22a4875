/*
 * Opens message dialogs on a small real play field and checks their texts, their button labels and
 * what an answer sets off. OpenAndSetUp shows a dialog for a key and runs one frame; the test then
 * reads the text or answers, by SelectYes and SelectNo or by clicking a button. Effects are read
 * from outside the dialog: the flow's triggers, the stored counters, the waiting balloon and the
 * analytics events. Most tables are built here so that a row's button type can be chosen freely,
 * and the shipped table is used where real texts or buttons matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DialogWorld.h"
#include "engine/ui/Button.h"

namespace wd::game {
namespace {

using test::DialogWorld;
using KeyType = MessageCell::KeyType;

const std::string kHeader = "id,key,button,ja1,ja2,ja3,en1,en2,en3\n";
// The button labels come from the same message table as the messages, so tables that check labels
// need these rows too.
const std::string kLabels =
    "yes,DialogYes,None,はい,,,Yes,,\nno,DialogNo,None,いいえ,,,No,,\nok,DialogOK,None,OK,,,OK,,\n"
    "start,DialogHowToStart,None,あそびはじめる,,,Let's play!,,\n";

// The key doubles as the id. ja and en each fill three columns, so each must hold exactly two
// commas or the later columns shift.
std::string Row(const std::string& key, const std::string& button, const std::string& ja,
                const std::string& en) {
    return key + "," + key + "," + button + "," + ja + "," + en + "\n";
}

// The frame after DispDialog lets the new dialog run its set-up, which fills in the texts and
// labels; before it there is nothing to check. The reference is good only until the dialog is
// answered and a further frame has run.
MessageDialog& OpenAndSetUp(DialogWorld& w, KeyType key) {
    SceneObject* dialog = w.hub().DispDialog(key);
    EXPECT_NE(dialog, nullptr);
    w.Frames(1);
    return *dialog->GetComponent<MessageDialog>();
}

struct TextCase {
    const char* what;
    const char* lang;
    const char* button;  // Ok: the template with a small text; HowTo: without
    const char* en;      // the three English lines, comma separated
    const char* mainText;
    const char* smallText;
};

TEST(MessageDialogTextTest, LinesAreJoinedTrimmedAndSplitAsTheTemplateAllows) {
    // With a small text the third line moves there and the main text keeps the break before it:
    // L1, L2, L3 give "L1\nL2\n" and "L3". If the third line is empty, the main text ends without
    // a break. An empty middle line stays as a blank line when there is no small text, but leaves
    // only one break when there is.
    const TextCase cases[] = {
        {"L1, empty, L3, no small text", "en", "HowTo", "L1,,L3", "L1\n\nL3", ""},
        {"L1, L2, empty, no small text", "en", "HowTo", "L1,L2,", "L1\nL2", ""},
        {"L1, L2, L3 with a small text", "en", "Ok", "L1,L2,L3", "L1\nL2\n", "L3"},
        {"L1, empty, L3 with a small text", "en", "Ok", "L1,,L3", "L1\n", "L3"},
        {"L1, L2, empty with a small text", "en", "Ok", "L1,L2,", "L1\nL2", ""},
        {"all empty", "en", "Ok", ",,", "", ""},
        {"all empty, no small text", "en", "HowTo", ",,", "", ""},
        {"French reads English", "fr", "HowTo", "L1,L2,L3", "L1\nL2\nL3", ""},
        {"Japanese reads Japanese", "ja", "Ok", "L1,L2,L3", "J1\nJ2\n", "J3"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The language is fixed when the world is built, so each case needs a world of its own.
        DialogWorld w(c.lang);
        w.Start(kHeader + kLabels + Row("MovieCancel", c.button, "J1,J2,J3", c.en));
        MessageDialog& dialog = OpenAndSetUp(w, KeyType::MovieCancel);
        EXPECT_EQ(dialog.messageText->text(), c.mainText);
        // Whether the small text exists depends on the template, which the row's button column
        // picks, and not on the message key.
        EXPECT_EQ(static_cast<bool>(dialog.messageTextSmall), std::string(c.button) == "Ok");
        if (dialog.messageTextSmall) {
            EXPECT_EQ(dialog.messageTextSmall->text(), c.smallText);
        }
    }
}

// okTextType sits on the same object as the label's Text. In a two-button dialog this is the Yes
// label.
std::string LabelOf(const MessageDialog& dialog) {
    return dialog.okTextType->object().GetComponent<Text>()->text();
}

TEST(MessageDialogTextTest, OnlyTheHowToButtonTypeTurnsTheOkLabelIntoLetsPlay) {
    DialogWorld w;
    // The button types are set against the key names on purpose: HowToBalloon is a how-to message
    // but has an Ok button, so its label must stay OK.
    w.Start(kHeader + kLabels + Row("HowToStart", "HowTo", "a,b,c", "a,b,c") +
            Row("HowToBalloon", "Ok", "a,b,c", "a,b,c"));
    MessageDialog& howTo = OpenAndSetUp(w, KeyType::HowToStart);
    EXPECT_EQ(howTo.okTextType->keyType, KeyType::DialogHowToStart);
    EXPECT_EQ(LabelOf(howTo), "Let's play!");
    MessageDialog& plain = OpenAndSetUp(w, KeyType::HowToBalloon);
    EXPECT_EQ(plain.okTextType->keyType, KeyType::DialogOK);
    EXPECT_EQ(LabelOf(plain), "OK");
}

TEST(MessageDialogTextTest, TheButtonsAreLabelledInTheSystemLanguage) {
    DialogWorld w("ja");
    w.Start(test::ShippedMessages());
    MessageDialog& dialog = OpenAndSetUp(w, KeyType::ResetWhite);
    EXPECT_EQ(dialog.object()
                  .FindChild("Panel")
                  ->FindChild("Buttons")
                  ->FindChild("NoButton")
                  ->FindChild("Label")
                  ->GetComponent<Text>()
                  ->text(),
              "いいえ");
    EXPECT_EQ(LabelOf(dialog), "はい");
}

/// What one answer to a dialog of one key does.
struct Answer {
    KeyType key;
    bool yes;
    const char* trigger;  // "" for none
    const char* effect;   // "gives up", "how-to done", "reset" or "" (only closes)
};

class MessageDialogAnswerTest : public ::testing::Test {
protected:
    /// Every key with a YesNo row, so that each can be opened and answered both ways.
    void SetUp() override {
        // The loop also covers the keys of the button labels, so the labels are found without
        // kLabels.
        std::string table = kHeader;
        for (int k = 0; k < static_cast<int>(KeyType::Max); ++k) {
            const std::string name(MessageCell::kKeyTypeNames.Name(static_cast<KeyType>(k)));
            table += Row(name, "YesNo", "j1,j2,j3", "e1,e2,e3");
        }
        hub = &w.Start(table);
        w.Frames(1);  // the flow is on the title
    }

    // Names what an answer did by comparing the world with its state before. The balloon outcomes
    // are tested first because they alone settle the balloon. TakeRewardVideoAccepted also clears
    // its flag, so one case's agreement does not leak into a later one. A reset shows as a second
    // analytics event, as the launch has already sent one. When nothing matches, the balloon and
    // the failure count must be untouched.
    std::string Effect(int failedBefore, const test::TestBalloon& balloon) {
        if (w.Count("MovieFailedCount") == failedBefore + 1 && balloon.settled == "removed")
            return "gives up";
        if (w.Count("MovieFailedCount") == failedBefore && balloon.settled == "drifts on")
            return "declined";
        if (hub->TakeRewardVideoAccepted()) return "video agreed";
        if (w.Count("HowToState") == 1) return "how-to done";
        if (w.world.analytics->Events().size() > 1) return "reset";
        EXPECT_EQ(balloon.settled, "");
        EXPECT_EQ(w.Count("MovieFailedCount"), failedBefore);
        return "";
    }

    DialogWorld w;
    // Points into the scene of w, and is set once the table has been built and the scene started.
    ControlSequence* hub = nullptr;
};

TEST_F(MessageDialogAnswerTest, EveryKeyAnswersAndMovesTheFlowOnAsItsRowSays) {
    // The order matters at the end: the reset's analytics event stays recorded, and Effect would
    // then report "reset" for a later row that should do nothing. An agreed video sets no trigger,
    // while declining it returns to the game.
    const Answer answers[] = {
        {KeyType::MovieYesNo, true, "", "video agreed"},
        {KeyType::MovieYesNo, false, "Game", "declined"},
        {KeyType::MovieCancel, true, "Game", ""},
        {KeyType::MovieCancel, false, "Game", "gives up"},
        {KeyType::MovieError, true, "Game", ""},
        {KeyType::MovieError, false, "Game", "gives up"},
        {KeyType::MovieNotReady, true, "Game", ""},
        {KeyType::MovieNotReady, false, "Game", "gives up"},
        {KeyType::ResetWhite, false, "Title", ""},
        {KeyType::TitleButton1, true, "", ""},
        {KeyType::TitleButton1, false, "", ""},
        {KeyType::TitleButton2, false, "", ""},
        {KeyType::UnlockKeyNum, false, "", ""},
        {KeyType::UseKeyButton, false, "", ""},
        {KeyType::DialogYes, false, "", ""},
        {KeyType::DialogNo, false, "", ""},
        {KeyType::DialogOK, false, "", ""},
        {KeyType::DialogHowToStart, false, "", ""},
        {KeyType::CollectionTitle, true, "", ""},
        {KeyType::CollectionTitle, false, "", ""},
        {KeyType::HowToStart, true, "Game", ""},
        {KeyType::HowToStart, false, "Game", "how-to done"},
        {KeyType::HowToBalloon, false, "Game", "how-to done"},
        {KeyType::HowToCollection, true, "Game", ""},
        {KeyType::HowToCollection, false, "Game", "how-to done"},
        {KeyType::ResetWhite, true, "Title", "reset"},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(std::string(MessageCell::kKeyTypeNames.Name(a.key)) +
                     (a.yes ? " yes" : " no"));
        // An earlier how-to row may have left this at 1, which Effect would take for the result of
        // the present one.
        w.prefs().SetInt("HowToState", 0);
        auto& balloon = w.WaitingBalloon("Balloon");
        const int failedBefore = w.Count("MovieFailedCount");
        MessageDialog& dialog = OpenAndSetUp(w, a.key);
        // A Ref turns empty when its object is destroyed, so it can still be asked after the
        // frame, when the plain reference no longer can.
        Ref<SceneObject> dialogObject = &dialog.object();
        // Clears triggers left from the opening or an earlier row, so that one found set below
        // comes from this answer.
        for (const char* t : {"Game", "Title"}) w.flow->ResetTrigger(t);
        a.yes ? dialog.SelectYes() : dialog.SelectNo();
        EXPECT_EQ(w.flow->GetTrigger("Game"), std::string(a.trigger) == "Game");
        EXPECT_EQ(w.flow->GetTrigger("Title"), std::string(a.trigger) == "Title");
        EXPECT_EQ(Effect(failedBefore, balloon), a.effect);
        // The dialog leaves the scene in the frame after its answer, not during the call.
        w.Frames(1);
        EXPECT_FALSE(dialogObject) << "the dialog is gone after its answer";
        // Yes answers leave the balloon waiting. Without this the next row would find an older
        // balloon in the list beside its own.
        hub->calledReward.clear();
    }
}

TEST_F(MessageDialogAnswerTest, GivingUpWithNoBalloonWaitingCountsNothingAndYesKeepsTheBalloon) {
    MessageDialog& notReady = OpenAndSetUp(w, KeyType::MovieNotReady);
    w.flow->ResetTrigger("Game");
    // The answer still moves the flow back to the game, but a failed video is counted only when a
    // balloon was given up.
    notReady.SelectNo();
    EXPECT_TRUE(w.flow->GetTrigger("Game"));
    EXPECT_EQ(w.Count("MovieFailedCount"), 0);
    EXPECT_EQ(w.Count("MovieSuccessCount"), 0);

    auto& balloon = w.WaitingBalloon("Balloon");
    // Yes after an error keeps the reward open: the balloon stays in the list, unsettled, and no
    // failure is counted.
    OpenAndSetUp(w, KeyType::MovieError).SelectYes();
    EXPECT_EQ(hub->calledReward.size(), 1u);
    EXPECT_EQ(balloon.settled, "");
    EXPECT_EQ(w.Count("MovieFailedCount"), 0);
}

TEST_F(MessageDialogAnswerTest, ADialogTakesOneAnswer) {
    // Two balloons make a second answer visible: if it took effect, none would be waiting and the
    // count would be 2 instead of 1.
    w.WaitingBalloon("A");
    w.WaitingBalloon("B");
    MessageDialog& dialog = OpenAndSetUp(w, KeyType::MovieError);
    dialog.SelectNo();
    dialog.SelectNo();
    EXPECT_EQ(hub->calledReward.size(), 1u);
    EXPECT_EQ(w.Count("MovieFailedCount"), 1);
}

TEST(MessageDialogButtonsTest, OkAndNoGiveTheNegativeAnswerAndYesThePositive) {
    DialogWorld w;
    w.Start(test::ShippedMessages());
    w.Frames(1);
    // Fetches the real button, so that the click runs through the template's wiring and the
    // dialog's delay, which a direct SelectYes or SelectNo would skip.
    auto buttonOf = [](MessageDialog& dialog, const char* button) -> Button& {
        return *dialog.object()
                    .FindChild("Panel")
                    ->FindChild("Buttons")
                    ->FindChild(button)
                    ->GetComponent<Button>();
    };
    // A question takes its answer once it has been in sight a moment.
    auto waitToAnswer = [&](const MessageDialog& dialog) {
        // Rounded up because a frame too few would leave the click ignored: at 60 frames a second
        // a delay of 0.42 s is 25.2 frames, so 26 are run.
        w.Frames(static_cast<int>(std::ceil(dialog.answerDelay * 60)));
    };
    auto press = [&](KeyType key, const char* button) {
        MessageDialog& dialog = OpenAndSetUp(w, key);
        waitToAnswer(dialog);
        buttonOf(dialog, button).Click();
    };
    auto& first = w.WaitingBalloon("First");
    press(KeyType::MovieNotReady, "OkButton");  // an Ok dialog: gives the reward up
    EXPECT_EQ(first.settled, "removed");
    press(KeyType::HowToStart, "OkButton");  // a HowTo dialog: the how-to is done
    EXPECT_EQ(w.Count("HowToState"), 1);
    auto& second = w.WaitingBalloon("Second");
    press(KeyType::MovieYesNo, "YesButton");  // the video is agreed to: the balloon waits on
    EXPECT_EQ(second.settled, "");
    press(KeyType::MovieYesNo, "NoButton");  // declined: it drifts on
    EXPECT_EQ(second.settled, "drifts on");
    // The launch has already sent a report, so the checks below compare with this count instead of
    // with zero.
    const size_t reports = w.world.analytics->Events().size();
    press(KeyType::ResetWhite, "NoButton");
    EXPECT_EQ(w.world.analytics->Events().size(), reports);
    // The second tap of a double tap on what opened the question lands on its Yes: unread,
    // it does not reset.
    MessageDialog& reset = OpenAndSetUp(w, KeyType::ResetWhite);
    EXPECT_GT(reset.answerDelay, 0.0f);
    // Only the set-up frame has run, so the click comes within the delay and is dropped. It must
    // not use up the dialog's single answer either, or the later click would do nothing.
    buttonOf(reset, "YesButton").Click();
    EXPECT_EQ(w.world.analytics->Events().size(), reports);
    waitToAnswer(reset);
    buttonOf(reset, "YesButton").Click();
    EXPECT_EQ(w.world.analytics->Events().size(), reports + 1);
}

}  // namespace
}  // namespace wd::game
