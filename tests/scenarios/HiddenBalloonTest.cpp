// A balloon still in flight when the reset dialog is answered No stays behind the title,
// hidden: a tap on the grass where it is bursts nothing, counts nothing and greets no one, and
// on the play field it is back, a balloon like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

TEST(HiddenBalloon, ATapOnTheTitleWhereItFliesTakesNothingAndPlayFindsItAgain) {
    // Seed 3: a lemon balloon flies at the top left as the settings open. On the 540 x 960
    // screen (96 pixels a world unit, the origin at its centre) the title's tap lands at
    // world (-1.875, 3.646).
    const float tapX = -1.875f, tapY = 3.646f;
    GameRun game;
    GameResult run =
        game.RunScript(std::string(kFirstLaunchToField) +
                           "wait-for Balloon/* 5\nwait 1.5\npress SettingsButton\nwait 0.5\n"
                           "press ResetButton\nwait 0.5\npress NoButton\nwait 0.5\n"
                           "print-state\nprint-scene\nprint-prefs\n"
                           "tap 90 830\nwait 1\nprint-scene\nprint-prefs\n"
                           "press StartButton\nwait 0.5\nprint-state\nprint-scene\n"
                           "tap-object Balloon/*\nwait 1\nprint-prefs\n",
                       {"--skip-boot", "--seed", "3", "--screen", "540x960"});
    // The title's part first: with the tap taking the balloon, the play field has none to tap.
    ASSERT_GE(run.scenes.size(), 2u) << run.err;
    ASSERT_GE(run.prefDumps.size(), 2u);
    const SceneNode* hidden = run.scenes[0].Find("Folders/Balloon/*");
    ASSERT_NE(hidden, nullptr) << "a balloon is still in flight behind the title";
    ASSERT_LT(std::hypot(hidden->x - tapX, hidden->y - tapY), 0.5f) << "the tap lands on it";
    EXPECT_EQ(run.prefDumps[1], run.prefDumps[0]) << "nothing burst, counted or saved";
    EXPECT_EQ(run.scenes[1].Find("NewKindMoment"), nullptr) << "no one greeted";

    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states, (std::vector<std::string>{"Title", "Game"}));
    ASSERT_EQ(run.scenes.size(), 3u);
    EXPECT_NE(run.scenes[2].Find("Folders/Balloon/" + hidden->name), nullptr)
        << "the balloon is back on the play field";
    EXPECT_FALSE(AnythingCounted(run.prefDumps.at(1)));
    EXPECT_TRUE(AnythingCounted(run.prefDumps.at(2))) << "and bursts at a tap there";
}

}  // namespace
}  // namespace wd::scenarios
