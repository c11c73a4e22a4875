#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "DialogWorld.h"
#include "game/dialogs/SequenceReward.h"

namespace wd::game {
namespace {

using test::DialogWorld;
using test::TestBalloon;
using KeyType = MessageCell::KeyType;

std::vector<KeyType> KeysOf(DialogWorld& world) {
    std::vector<KeyType> keys;
    for (MessageDialog* d : world.Dialogs()) keys.push_back(d->keyType);
    return keys;
}

/// Answers the question a ready video asks first with Yes; the video starts at the reward
/// state's next tick.
void AgreeIn(DialogWorld& world) {
    ASSERT_EQ(KeysOf(world), std::vector<KeyType>{KeyType::MovieYesNo});
    world.Dialogs().front()->SelectYes();
    world.Frames(1);
}

class RewardTest : public ::testing::Test {
protected:
    /// The play field with one balloon waiting, on the provider `provider`; runs until the
    /// flow has entered the reward state.
    TestBalloon& EnterReward(DialogWorld::Provider provider) {
        w.Start(test::ShippedMessages(), provider);
        w.ToGame();
        TestBalloon& balloon = w.WaitingBalloon("Balloon");
        w.Frames(2);  // the game state asks for the reward, the flow enters it
        EXPECT_EQ(w.flow->currentStateName(), "Reward");
        return balloon;
    }
    void Agree() { AgreeIn(w); }
    bool Muted() { return !w.sound->enabled(); }
    bool Logged(const std::string& line) {
        return std::find(w.world.lines.begin(), w.world.lines.end(), line) != w.world.lines.end();
    }
    std::vector<KeyType> DialogKeys() { return KeysOf(w); }

    DialogWorld w;
};

TEST_F(RewardTest, TheStubReportsSuccessOneRealSecondLaterWhateverTheTimeScale) {
    w.world.engine.time().SetTimeScale(0.25f);
    TestBalloon& balloon = EnterReward(DialogWorld::Provider::Stub);
    EXPECT_FALSE(Logged("Dummy reward ads start")) << "no video before the player agrees";
    EXPECT_FALSE(Muted());
    Agree();
    EXPECT_TRUE(Logged("Dummy reward ads start"));
    EXPECT_TRUE(Muted());
    w.Frames(59);
    EXPECT_FALSE(Logged("Dummy reward ads end"));
    EXPECT_EQ(balloon.settled, "");
    w.Frames(1);  // 60 frames of 1/60 s after the start
    EXPECT_TRUE(Logged("Dummy reward ads end"));
    // The end is settled at the reward state's tick of the same frame.
    EXPECT_EQ(balloon.settled, "burst");
    EXPECT_EQ(w.Count("MovieSuccessCount"), 1);
    EXPECT_EQ(w.Count("MovieFailedCount"), 0);
    w.Frames(1);
    EXPECT_EQ(w.flow->currentStateName(), "Game");
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(w.hub().calledReward.empty());
}

TEST_F(RewardTest, NoVideoReadyOnlyOpensTheNotReadyDialogUntilItIsAnswered) {
    TestBalloon& balloon = EnterReward(DialogWorld::Provider::AdNetwork);
    EXPECT_EQ(w.sdk->playCount(), 0);
    EXPECT_EQ(DialogKeys(), std::vector<KeyType>{KeyType::MovieNotReady});
    EXPECT_FALSE(Muted());
    w.Frames(30);
    EXPECT_EQ(w.Count("MovieFailedCount"), 0);
    EXPECT_EQ(balloon.settled, "");
    w.Dialogs().front()->SelectNo();
    EXPECT_EQ(balloon.settled, "removed");
    EXPECT_EQ(w.Count("MovieFailedCount"), 1);
    w.Frames(2);
    EXPECT_EQ(w.flow->currentStateName(), "Game");
    EXPECT_TRUE(w.Dialogs().empty());
}

struct SdkCase {
    const char* what;
    std::function<void(ScriptedRewardedVideoSdk&)> play;  // what the SDK reports after PlayVideo
    const char* settled;
    int success;
    int failed;
    int requests;  // videos asked for: at Setup, after every failure and close
    /// A video given up says so, and the answer takes the balloon away: the provider's error
    /// dialog when it could not play, MovieCancel otherwise. None for a video watched.
    std::optional<KeyType> tellsWhatWasLost;
};

TEST(RewardSdkTest, TheSdkProviderCountsOnlyAVideoThatPlayedToTheEnd) {
    const SdkCase cases[] = {
        {"watched to the end, then closed",
         [](ScriptedRewardedVideoSdk& s) {
             s.StartPlaying();
             s.FinishPlaying();
             s.Close();
         },
         "burst", 1, 0, 2, std::nullopt},
        {"closed early",
         [](ScriptedRewardedVideoSdk& s) {
             s.StartPlaying();
             s.Close();
         },
         "removed", 0, 1, 2, KeyType::MovieCancel},
        {"failing, then closing",
         [](ScriptedRewardedVideoSdk& s) {
             s.FailPlaying();
             s.Close();
         },
         "removed", 0, 1, 3, KeyType::MovieError},
    };
    for (const SdkCase& c : cases) {
        SCOPED_TRACE(c.what);
        DialogWorld v;
        v.Start(test::ShippedMessages(), DialogWorld::Provider::AdNetwork);
        v.sdk->MakeReady();
        v.ToGame();
        TestBalloon& balloon = v.WaitingBalloon("Balloon");
        v.Frames(2);
        ASSERT_EQ(v.flow->currentStateName(), "Reward");
        EXPECT_EQ(v.sdk->playCount(), 0) << "no video before the player agrees";
        AgreeIn(v);
        EXPECT_EQ(v.sdk->playCount(), 1);
        EXPECT_FALSE(v.sound->enabled());
        EXPECT_TRUE(v.Dialogs().empty());
        c.play(*v.sdk);
        v.Frames(1);  // delivered at the SDK's tick; the state settles at its own
        if (c.tellsWhatWasLost) {
            ASSERT_EQ(KeysOf(v), std::vector<KeyType>{*c.tellsWhatWasLost});
            v.Frames(1);
            EXPECT_EQ(v.flow->currentStateName(), "Reward");
            EXPECT_EQ(balloon.settled, "");
            EXPECT_EQ(v.Count("MovieFailedCount"), 0);
            v.Dialogs().front()->SelectNo();
        }
        EXPECT_EQ(balloon.settled, c.settled);
        EXPECT_EQ(v.Count("MovieSuccessCount"), c.success);
        EXPECT_EQ(v.Count("MovieFailedCount"), c.failed);
        v.Frames(1);
        EXPECT_EQ(v.flow->currentStateName(), "Game");
        EXPECT_TRUE(v.sound->enabled());
        EXPECT_TRUE(v.Dialogs().empty());
        EXPECT_EQ(v.sdk->requestCount(), c.requests);
    }
}

TEST_F(RewardTest, AVideoThatCouldNotPlaySettlesOneBalloonAtTheErrorsAnswerAndTheNextAsksAfter) {
    w.Start(test::ShippedMessages(), DialogWorld::Provider::AdNetwork);
    w.sdk->MakeReady();
    w.ToGame();
    TestBalloon& first = w.WaitingBalloon("First");
    TestBalloon& second = w.WaitingBalloon("Second");
    w.Frames(2);
    Agree();
    w.sdk->FailPlaying();
    w.sdk->Close();
    w.Frames(2);
    // The error alone, over the reward screen, and nothing settled before it is read.
    ASSERT_EQ(DialogKeys(), std::vector<KeyType>{KeyType::MovieError});
    EXPECT_EQ(w.flow->currentStateName(), "Reward");
    EXPECT_EQ(first.settled, "");
    w.Dialogs().front()->SelectNo();
    EXPECT_EQ(first.settled, "removed");
    EXPECT_EQ(second.settled, "");
    EXPECT_EQ(w.Count("MovieFailedCount"), 1);
    // Back on the field, the second balloon asks its own question.
    w.sdk->MakeReady();
    w.Frames(3);
    EXPECT_EQ(w.flow->currentStateName(), "Reward");
    EXPECT_EQ(DialogKeys(), std::vector<KeyType>{KeyType::MovieYesNo});
    EXPECT_EQ(second.settled, "");
}

TEST_F(RewardTest, OneVideoSettlesOneBalloonHoweverOftenTheStateTicksAfterItsEnd) {
    w.Start(test::ShippedMessages(), DialogWorld::Provider::Stub);
    w.Frames(1);
    TestBalloon& first = w.WaitingBalloon("First");
    TestBalloon& second = w.WaitingBalloon("Second");
    // The reward state's behaviour on the flow animator, ticked again before it is left.
    SequenceReward state;
    const AnimatorStateInfo info = w.flow->GetCurrentStateInfo();
    state.StateEnter(*w.flow, info);
    EXPECT_EQ(state.reward(), w.stub.Get());
    state.StateTick(*w.flow, info);
    EXPECT_EQ(first.settled, "");
    state.DoneReward(w.hub(), true);
    state.StateTick(*w.flow, info);
    EXPECT_EQ(first.settled, "burst");
    state.StateTick(*w.flow, info);
    state.StateTick(*w.flow, info);
    EXPECT_EQ(second.settled, "");
    EXPECT_EQ(w.Count("MovieSuccessCount"), 1);
    // A disabled flow animator settles nothing; the next video's end waits for it.
    state.DoneReward(w.hub(), true);
    w.flow->SetEnabled(false);
    state.StateTick(*w.flow, info);
    EXPECT_EQ(second.settled, "");
    w.flow->SetEnabled(true);
    state.StateTick(*w.flow, info);
    EXPECT_EQ(second.settled, "burst");
    EXPECT_EQ(w.Count("MovieSuccessCount"), 2);
    state.StateExit(*w.flow, info);
}

TEST_F(RewardTest, AProviderIndexWithoutAProviderIsLoggedAndAnsweredAsNoVideo) {
    w.Start(test::ShippedMessages(), DialogWorld::Provider::Stub);
    for (int index : {2, -1}) {
        SCOPED_TRACE(index);
        w.hub().folderReward->useRewardIndex = index;
        EXPECT_EQ(w.hub().folderReward->GetUseReward(), nullptr);
        EXPECT_EQ(w.world.lines.back(), "FolderReward: no reward provider on child " +
                                            std::to_string(index) + " of FolderReward");
    }
    SequenceReward state;
    state.StateEnter(*w.flow, w.flow->GetCurrentStateInfo());
    w.Frames(1);
    EXPECT_EQ(DialogKeys(), std::vector<KeyType>{KeyType::MovieNotReady});
}

}  // namespace
}  // namespace wd::game
