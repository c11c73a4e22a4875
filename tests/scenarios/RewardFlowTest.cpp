// The flow around rewarded videos and resets: the ad network's failures as the player meets
// them, a reset that forgets the balloons waiting for a video, and a how-to seen once.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/ScreenPoint.h"

namespace wd::scenarios {
namespace {

/// With seed 13 the second balloon carries the video mark: a first launch until it is in view.
const std::string kVideoBalloonInView =
    std::string(kFirstLaunchToField) + "wait-for Balloon/*/MarkVideo 13\nwait 3\n";

struct AdFailure {
    const char* name;
    const char* networkMode;
    /// Where the flow is while the dialog shows: the balloon waits for the answer in the
    /// reward screen.
    const char* stateUnderTheDialog;
    /// The player's answer to the question a ready video asks first.
    const char* consent;
};

class AdNetworkFailure : public ::testing::TestWithParam<AdFailure> {};

TEST_P(AdNetworkFailure, ShowsItsDialogAndTheAnswerTakesTheBalloonAwayAsAFailure) {
    const AdFailure& c = GetParam();
    GameRun game;
    GameResult run = game.RunScript(
        kVideoBalloonInView + "ad-network " + c.networkMode + "\ntap-object Balloon/*\nwait 0.5\n" +
            c.consent +
            "print-state\nprint-scene\npress OkButton\nwait 1\nprint-state\nprint-prefs\n",
        {"--skip-boot", "--seed", "13"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{c.stateUnderTheDialog, "Game"}));
    EXPECT_NE(run.scenes.at(0).Find("OkButton"), nullptr);
    EXPECT_EQ(run.scenes.at(0).Find("AdOverlay"), nullptr) << "no video plays";
    EXPECT_EQ(run.prefs["MovieFailedCount"], "1");
    EXPECT_EQ(run.prefs.count("MovieSuccessCount"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, AdNetworkFailure,
                         ::testing::Values(AdFailure{"NoVideoReady", "no-fill", "Reward", ""},
                                           AdFailure{"PlayingFails", "fail-next", "Reward",
                                                     "press YesButton\nwait 0.5\n"}),
                         [](const ::testing::TestParamInfo<AdFailure>& failure) {
                             return std::string(failure.param.name);
                         });

/// The balloons of the Balloon folder that wear the video mark, in child order.
std::vector<const SceneNode*> VideoBalloons(const SceneDump& scene) {
    std::vector<const SceneNode*> marked;
    for (const SceneNode* balloon : scene.ChildrenOf("Folders/Balloon"))
        for (const SceneNode* part : scene.Children(*balloon))
            if (part->name == "MarkVideo") marked.push_back(balloon);
    return marked;
}

TEST(RewardFlow, TwoBalloonsWaitingAFailedVideoTakesOnlyTheFirstAndTheSecondIsAskedAfter) {
    // With seed 11 a first video balloon flies low; held there with a second finger, it
    // waits while a second one crosses the middle ten seconds later.
    const std::string toFirst =
        std::string(kFirstLaunchToField) + "wait-for Balloon/*/MarkVideo 13\nwait 3\nprint-scene\n";
    GameRun look;
    GameResult first = look.RunScript(toFirst, {"--skip-boot", "--seed", "11"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(VideoBalloons(first.scenes.at(0)).size(), 1u);
    const std::string held = ScreenPoint(*VideoBalloons(first.scenes.at(0))[0]);
    const std::string holding = toFirst + "touch began 1 " + held + "\nwait 10\n";

    GameRun lookAgain;
    GameResult second =
        lookAgain.RunScript(holding + "print-scene\n", {"--skip-boot", "--seed", "11"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto marked = VideoBalloons(second.scenes.at(1));
    ASSERT_EQ(marked.size(), 2u) << "(the seed no longer brings a second video balloon?)";
    const std::string next = ScreenPoint(*marked[1]);

    // Both let go, one frame apart; the first video asked for fails to play.
    GameRun game;
    GameResult run = game.RunScript(
        holding + "touch began 0 " + next + "\ntouch ended 0 " + next + "\ntouch ended 1 " + held +
            "\nwait 0.5\nad-network fail-next\npress YesButton\nwait 0.5\nprint-state\n"
            "print-scene\nprint-prefs\npress OkButton\nwait 0.5\nprint-state\nprint-scene\n"
            "print-prefs\npress NoButton\nwait 0.5\nprint-state\nprint-scene\nprint-prefs\n",
        {"--skip-boot", "--seed", "11"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Reward", "Reward", "Game"}));
    ASSERT_EQ(run.scenes.size(), 4u);
    // The error alone, nothing settled until the player has read it.
    EXPECT_NE(run.scenes[1].Find("DialogOk"), nullptr);
    EXPECT_EQ(run.scenes[1].Find("DialogYesNo"), nullptr) << "the next question over the error";
    EXPECT_EQ(VideoBalloons(run.scenes[1]).size(), 2u);
    EXPECT_EQ(run.prefDumps.at(0).count("MovieFailedCount"), 0u);
    // Its answer takes the first balloon away; the second asks for its own video.
    EXPECT_EQ(run.scenes[2].Find("DialogOk"), nullptr);
    EXPECT_NE(run.scenes[2].Find("DialogYesNo"), nullptr);
    EXPECT_EQ(VideoBalloons(run.scenes[2]).size(), 1u);
    EXPECT_EQ(run.prefDumps.at(1)["MovieFailedCount"], "1");
    // Declined, it drifts on, and nothing more is counted.
    EXPECT_EQ(VideoBalloons(run.scenes[3]).size(), 1u);
    EXPECT_EQ(run.prefs["MovieFailedCount"], "1");
    EXPECT_EQ(run.prefs.count("MovieSuccessCount"), 0u);
}

TEST(RewardFlow, AResetForgetsTheBalloonThatWaitedForAVideo) {
    GameRun game;
    // Where the video balloon is when a second finger takes hold of it.
    GameResult look =
        game.RunScript(kVideoBalloonInView + "print-scene\n", {"--skip-boot", "--seed", "13"});
    ASSERT_EQ(look.exitCode, 0) << look.err;
    const SceneNode* balloon = look.scenes.at(0).Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    const std::string at = ScreenPoint(*balloon);

    GameRun again;
    // Held, let go under the settings, then the field reset and started again. The how-to
    // of this first launch has been seen; should it show again, the tap on its button
    // (only grass otherwise) answers it.
    GameResult run = again.RunScript(
        kVideoBalloonInView + "touch began 1 " + at +
            "\npress SettingsButton\nwait 0.3\ntouch ended 1 " + at +
            "\nwait 0.3\npress ResetButton\nwait 0.5\npress YesButton\nwait 1\n"
            "press StartButton\nwait 1\ntap 135 189\nwait 2\nprint-state\nprint-prefs\n",
        {"--skip-boot", "--seed", "13"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, std::vector<std::string>{"Game"});
    EXPECT_EQ(run.prefs.count("MovieSuccessCount"), 0u);
    EXPECT_EQ(run.prefs.count("MovieFailedCount"), 0u);
}

TEST(RewardFlow, AVideoBalloonDeclinedAfterBeingDraggedOffTheScreenIsTakenAway) {
    GameRun game;
    // With seed 1 the second balloon carries the video mark and drifts to the right, where it
    // is let go beyond the edge, out of sight when the question comes.
    GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) +
            "wait-for Balloon/* 20\nwait 1.5\ntap-object Balloon/*\nwait 2\n"
            "wait-for Balloon/*/MarkVideo 20\nwait 1.5\ndrag-object Balloon/* 700 0 0.5\n"
            "wait 0.5\nprint-state\npress NoButton\nwait 3\nprint-state\nprint-scene\n",
        {"--skip-boot", "--seed", "1", "--screen", "540x960"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Reward", "Game"}));
    // The field reaches 3 units either side of its middle on this screen.
    for (const SceneNode* balloon : run.scenes.at(0).ChildrenOf("Balloon"))
        EXPECT_LT(std::abs(balloon->x), 4.0f) << balloon->name << " drifts on out of sight";
}

TEST(RewardFlow, TheHowToSeenOnceDoesNotShowAgainAfterAReset) {
    GameRun game;
    GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) +
            "wait 0.5\npress SettingsButton\nwait 0.5\npress ResetButton\nwait 0.5\n"
            "press YesButton\nwait 1\nprint-state\npress StartButton\nwait 1\nprint-state\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Title", "Game"}));
}

}  // namespace
}  // namespace wd::scenarios
