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
    /// Where the flow is while the dialog shows: a failed play has already settled the
    /// balloon and gone back to the field, under the dialog.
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
                                           AdFailure{"PlayingFails", "fail-next", "Game",
                                                     "press YesButton\nwait 0.5\n"}),
                         [](const ::testing::TestParamInfo<AdFailure>& failure) {
                             return std::string(failure.param.name);
                         });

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
