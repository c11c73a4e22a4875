// The boot logo into the title, and start-ups refused for bad input before anything is saved.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/Picture.h"

namespace wd::scenarios {
namespace {

bool Logged(const GameRun& game, const std::string& text) {
    for (const std::string& line : game.LogLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(StartUp, AScriptsPrintedLineIsOutWhileTheRunGoesOn) {
    // A benchmark timing the first frame, or a tool following a run, reads each line as the
    // game prints it: a line kept in a buffer until the run ends would be late, or lost.
    GameRun game;
    const std::filesystem::path script = game.workDir() / "long.script";
    std::ofstream(script) << "frames 1\nprint-state\nframes 50000000\n";
    const GameResult killed =
        game.RunKilledAfter({"--skip-boot", "--script", script.string()}, std::chrono::seconds(3));
    EXPECT_EQ(killed.states, (std::vector<std::string>{"Init"})) << killed.out;
}

TEST(StartUp, TheBootLogoHandsOverToTheTitleALittleAfterFourSeconds) {
    GameRun game;
    GameResult run =
        game.RunScript("wait 1\nprint-state\nwait 2.9\nprint-state\nwait 0.6\nprint-state\n",
                       {"--screen", "1080x1920", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The logo scene has no flow; the play scene's title follows at 4 s.
    EXPECT_EQ(run.states, (std::vector<std::string>{"-", "-", "Title"}));
    EXPECT_TRUE(Logged(game, "render tex: 1080,1920 => 540,960"));
}

TEST(StartUp, TheBootLogoIsLetteredInTheDevicesLanguageAndShowsNoDebugLines) {
    // The lettering is drawn from a different picture for Japanese; the rest of the logo is the
    // same.
    Picture shots[2];
    const char* langs[2] = {"en", "ja"};
    for (int i = 0; i < 2; ++i) {
        GameRun game;
        const std::string shot = (game.workDir() / "logo.png").string();
        GameResult run = game.RunScript("wait 3\nscreenshot " + shot + "\nprint-text\n",
                                        {"--seed", "3", "--lang", langs[i]});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The loading progress is for the debug log, not for the player's screen.
        EXPECT_EQ(run.out.find("Loading:"), std::string::npos) << run.out;
        EXPECT_TRUE(Logged(game, "Loading: 1.5"));
        shots[i] = Picture::Load(shot);
        ASSERT_EQ(shots[i].width(), 270);
    }
    // The lettering's band across the middle of the screen.
    EXPECT_GT(shots[1].DifferingShare(shots[0], 0, 200, 270, 330), 0.05);
    EXPECT_LT(shots[1].DifferingShare(shots[0], 0, 0, 270, 60), 0.01)
        << "only the lettering differs";
}

TEST(StartUp, TheLogoFadesIntoTheTitle) {
    GameRun game;
    const std::string logo = (game.workDir() / "logo.png").string();
    const std::string title = (game.workDir() / "title.png").string();
    GameResult run = game.RunScript(
        "wait 1\nscreenshot " + logo + "\nwait 5\nprint-state\nscreenshot " + title + "\n",
        {"--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Title"}));
    Picture logoShot = Picture::Load(logo), titleShot = Picture::Load(title);
    ASSERT_EQ(logoShot.width(), 270);
    ASSERT_EQ(logoShot.height(), 480);
    ASSERT_EQ(titleShot.width(), 270);
    EXPECT_GT(titleShot.DifferingShare(logoShot, 0, 0, 270, 480), 0.3)
        << "the title looks like the logo";
    EXPECT_TRUE(Logged(game, "render tex: 270,480 => 135,240"));
}

struct BadStart {
    const char* what;
    std::vector<std::string> args;
    const char* script;  // empty for none
    const char* message;
};

TEST(StartUp, BadInputExitsWithTwoAndWritesNothing) {
    const BadStart cases[] = {
        {"unknown option", {"--bogus"}, "", "unknown option --bogus"},
        {"option without its value", {"--seed"}, "", "--seed needs a value"},
        {"bad screen size", {"--screen", "0x480"}, "", "bad value for --screen"},
        {"unknown command", {"--skip-boot"}, "wait 1\n# a comment\nfly 3\n", ":3: unknown command"},
        {"bad number", {"--skip-boot"}, "wait 1\nwait soon\n", ":2: bad number"},
        {"missing argument", {"--skip-boot"}, "press\n", ":1:"},
    };
    for (const BadStart& c : cases) {
        GameRun game;
        GameResult run = *c.script ? game.RunScript(c.script, c.args) : game.Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(game.saveDir()))
            << c.what << " wrote to the save folder";
    }
}

TEST(StartUp, AScriptThatFailsWhilePlayingNamesItsLine) {
    GameRun game;
    GameResult run =
        game.RunScript("wait 0.5\nprint-state\ntap-object Balloon/*\n", {"--skip-boot"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("script line 3"), std::string::npos) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Title"}));
}

}  // namespace
}  // namespace wd::scenarios
