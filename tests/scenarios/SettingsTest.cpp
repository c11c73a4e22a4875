// The settings screen: every control answers to its name, the sound settings are kept, the
// credits open and close, and starting afresh is asked once, by the reset dialog.
#include <gtest/gtest.h>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

TEST(Settings, EveryControlAnswersToItsNameAndTheSoundSettingsAreKept) {
    GameRun game;
    const GameResult first =
        game.RunScript(std::string(kFirstLaunchToField) +
                           "press SettingsButton\nwait 0.3\nprint-state\n"
                           "press MusicButton\npress EffectsButton\npress EffectsButton\n"
                           "press CreditsButton\nwait 0.3\npress CreditsCloseButton\nwait 0.3\n"
                           "press BackButton\nwait 0.3\nprint-state\nprint-prefs\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.states, (std::vector<std::string>{"Settings", "Game"}));
    EXPECT_EQ(first.prefs.at("MusicOn"), "0");
    EXPECT_EQ(first.prefs.at("EffectsOn"), "1");

    // At the next launch the music stays off until the player turns it on again.
    const GameResult second = game.RunScript(
        "wait 0.5\npress StartButton\nwait 0.3\npress SettingsButton\nwait 0.3\n"
        "press MusicButton\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.prefs.at("MusicOn"), "1");
}

TEST(Settings, StartingAfreshIsAskedOnceByTheResetDialog) {
    GameRun game;
    const GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) +
            "press SettingsButton\nwait 0.3\npress ResetButton\nwait 0.3\nprint-scene\n"
            "press NoButton\nwait 0.3\nprint-scene\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The settings row opens the question at once; declining it leaves the field as it was.
    ASSERT_EQ(run.scenes.size(), 2u);
    EXPECT_NE(run.scenes[0].Find("DialogYesNo/*/*/YesButton"), nullptr);
    EXPECT_EQ(run.scenes[1].Find("DialogYesNo/*/*/YesButton"), nullptr);
    EXPECT_EQ(run.scenes[1].ChildrenOf("Folders/Neko").size(), 3u);
}

}  // namespace
}  // namespace wd::scenarios
