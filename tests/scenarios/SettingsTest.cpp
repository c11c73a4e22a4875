// The settings screen: every control answers to its name, the sound settings are kept, the
// credits open and close, and starting afresh is asked once, by the reset dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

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
            "press SettingsButton\nwait 0.3\npress ResetButton\nwait 0.5\nprint-scene\n"
            "press NoButton\nwait 0.3\nprint-scene\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The settings row opens the question at once; declining it leaves the field as it was.
    ASSERT_EQ(run.scenes.size(), 2u);
    EXPECT_NE(run.scenes[0].Find("DialogYesNo/*/*/YesButton"), nullptr);
    EXPECT_EQ(run.scenes[1].Find("DialogYesNo/*/*/YesButton"), nullptr);
    EXPECT_EQ(run.scenes[1].ChildrenOf("Folders/Neko").size(), 3u);
}

/// The box "X0 Y0 X1 Y1" of the button printed by print-drawn whose path ends in `name`.
std::vector<int> ButtonBox(const std::string& out, const std::string& name) {
    const std::string tag = "/" + name + " button ";
    const size_t at = out.find(tag);
    if (at == std::string::npos) return {};
    std::istringstream numbers(out.substr(at + tag.size()));
    std::vector<int> box(4);
    for (int& v : box) numbers >> v;
    return box;
}

TEST(Settings, ADoubleTapOnResetLeavesItsQuestionUnanswered) {
    const std::string toTheQuestion =
        std::string(kFirstLaunchToField) +
        "wait-for Balloon/* 5\nwait 2\ntap-object Balloon/*\nwait 1\npress SettingsButton\n"
        "wait 0.5\n";
    GameRun look;
    const GameResult shown = look.RunScript(toTheQuestion + "press ResetButton\nprint-drawn\n",
                                            {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // Where the row that asks and the answer that resets lie over one another.
    const std::vector<int> reset = ButtonBox(shown.out, "ResetButton");
    const std::vector<int> yes = ButtonBox(shown.out, "YesButton");
    ASSERT_EQ(reset.size(), 4u);
    ASSERT_EQ(yes.size(), 4u);
    const int x0 = std::max(reset[0], yes[0]), x1 = std::min(reset[2], yes[2]);
    const int y0 = std::max(reset[1], yes[1]), y1 = std::min(reset[3], yes[3]);
    ASSERT_TRUE(x0 < x1 && y0 < y1) << "the Yes no longer lies over the row";
    const std::string both = std::to_string((x0 + x1) / 2) + " " + std::to_string((y0 + y1) / 2);

    GameRun game;
    const GameResult run =
        game.RunScript(toTheQuestion + "print-prefs\ntap " + both + "\nwait 0.15\ntap " + both +
                           "\nwait 0.5\nprint-state\nprint-scene\nprint-prefs\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, std::vector<std::string>{"Settings"});
    ASSERT_EQ(run.scenes.size(), 1u);
    EXPECT_NE(run.scenes[0].Find("DialogYesNo/*/*/YesButton"), nullptr) << "answered unread";
    ASSERT_EQ(run.prefDumps.size(), 2u);
    EXPECT_EQ(run.prefs, run.prefDumps[0]) << "the meadow was reset by the double tap";
}

}  // namespace
}  // namespace wd::scenarios
