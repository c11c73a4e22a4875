// Starting the game the ways a desktop does: any sound system (or none), signals that end a
// run, and command lines that must be refused before anything is written.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/desktop/Process.h"
#include "tests/scenarios/GameRun.h"
#include "tests/support/TempFolder.h"

namespace wd::desktop {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(GameStart, EveryAudioEnvironmentStartsTheGameInAWindow) {
    struct Case {
        const char* what;
        std::map<std::string, std::optional<std::string>> env;
        bool muted;
    } cases[] = {
        {"no driver named", {{"SDL_AUDIODRIVER", std::nullopt}}, false},
        {"the dummy driver", {{"SDL_AUDIODRIVER", "dummy"}}, false},
        {"an unknown driver", {{"SDL_AUDIODRIVER", "no-such-driver"}}, true},
        {"PulseAudio without a server",
         {{"SDL_AUDIODRIVER", "pulseaudio"}, {"PULSE_SERVER", "unix:/nonexistent/pulse"}},
         true},
    };
    for (const Case& c : cases) {
        const test::TempFolder save;
        ProcessSpec spec{{WD_GAME_BINARY, "--save-dir", save.Path().string(), "--frames", "30"},
                         c.env,
                         {},
                         {},
                         {}};
        spec.env["SDL_VIDEODRIVER"] = "offscreen";  // a window, on a machine without a display
        const ProcessResult run = RunProcess(spec, 60);
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
        const std::string log = ReadFile(save / "debug.log");
        if (c.muted) {
            EXPECT_TRUE(Contains(log, "the game goes on muted")) << c.what << "\n" << log;
        }
        if (std::string(c.what) == "the dummy driver") {
            EXPECT_FALSE(Contains(log, "muted")) << log;
        }
    }
}

// On a desktop without a touch screen the game reads the mouse, and a script's gestures
// arrive as the mouse too: sent as touches they went unseen, though the script went on.
TEST(GameStart, AScriptsPressReachesTheGameInAWindowWithoutTouch) {
    const test::TempFolder save;
    const std::filesystem::path script = save / "press.script";
    std::ofstream(script) << "frames 30\npress StartButton\nframes 30\nprint-state\n";
    ProcessSpec spec{{WD_GAME_BINARY, "--skip-boot", "--save-dir", save.Path().string(), "--script",
                      script.string()},
                     {{"SDL_VIDEODRIVER", "offscreen"}},
                     {},
                     {},
                     {}};
    const ProcessResult run = RunProcess(spec, 60);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A first launch: Start opens the how-to dialog.
    EXPECT_TRUE(Contains(run.out, "state=Dialog")) << run.out << run.err;
}

TEST(GameStart, SigintSigtermAndSighupEndARunCleanly) {
    struct Case {
        int signal;
        std::vector<std::string> args;
    } cases[] = {
        {SIGINT, {"--frames", "100000000"}},   {SIGTERM, {"--frames", "100000000"}},
        {SIGINT, {"--script", "long.script"}}, {SIGTERM, {"--script", "long.script"}},
        {SIGHUP, {"--frames", "100000000"}},
    };
    for (const Case& c : cases) {
        const test::TempFolder work;
        std::ofstream(work / "long.script") << "wait 100000\n";
        ProcessSpec spec{
            {WD_GAME_BINARY, "--headless", "--save-dir", (work / "save").string(), "--print-prefs"},
            {},
            work.Path(),
            work / "out.txt",
            work / "err.txt"};
        spec.argv.insert(spec.argv.end(), c.args.begin(), c.args.end());
        Process game(spec);
        // Signalled once it plays: the first launch's defaults are in the log by then.
        for (int i = 0; i < 500 && !Contains(ReadFile(work / "save" / "debug.log"), "DataVersion:");
             ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.Signal(c.signal);
        const auto code = game.Wait(30);
        ASSERT_TRUE(code) << "signal " << c.signal << " did not end " << c.args[0];
        EXPECT_EQ(*code, 128 + c.signal) << c.args[0] << "\n" << ReadFile(work / "err.txt");
        EXPECT_TRUE(Contains(ReadFile(work / "out.txt"), "prefs-end"))
            << "the run ended the ordinary way";
        const ProcessResult check = RunProcess(
            {{"sqlite3", (work / "save" / "prefs.sqlite3").string(),
              "PRAGMA integrity_check; SELECT value FROM prefs WHERE key='DataVersion';"},
             {},
             {},
             {},
             {}});
        EXPECT_EQ(check.out, "ok\n1\n") << check.err;
    }
}

// Launched twice (a double click on the desktop's icon), two games would write the same record
// slots of one save, each from its own copy, and each overwrite cats the other had saved.
TEST(GameStart, ASecondGameOnTheSameSaveIsRefusedUntilTheFirstEndsHoweverItEnds) {
    const test::TempFolder work;
    const std::filesystem::path save = work / "save";
    std::ofstream(work / "long.script") << "wait 100000\n";
    auto run = [&](const std::vector<std::string>& args) {
        ProcessSpec spec{{WD_GAME_BINARY, "--headless", "--skip-boot", "--save-dir", save.string()},
                         {},
                         work.Path(),
                         {},
                         {}};
        spec.argv.insert(spec.argv.end(), args.begin(), args.end());
        return spec;
    };
    auto startsLogged = [&] { return TimesIn(ReadFile(save / "debug.log"), "DataVersion:"); };
    Process first(run({"--script", "long.script"}));
    for (int i = 0; i < 500 && startsLogged() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(startsLogged(), 1) << "the first game did not start";

    const ProcessResult second = RunProcess(run({"--frames", "5"}), 30);
    EXPECT_EQ(second.exitCode, 2) << second.err;
    EXPECT_TRUE(Contains(second.err, save.string() +
                                         " is in use by another Whisker Drift (process " +
                                         std::to_string(first.pid()) + ")"))
        << second.err;
    EXPECT_EQ(startsLogged(), 1) << "the second game read the save before it was refused";

    // Killed outright, the first game leaves no lock behind: the kernel's ends with it.
    first.Signal(SIGKILL);
    ASSERT_TRUE(first.Wait(30));
    const ProcessResult third = RunProcess(run({"--frames", "5"}), 30);
    EXPECT_EQ(third.exitCode, 0) << third.err;
    EXPECT_EQ(startsLogged(), 2);

    // A link planted at the lock's name is replaced, not written through.
    std::ofstream(work / "victim") << "keep me\n";
    std::filesystem::remove(save / "instance.lock");
    std::filesystem::create_symlink(work / "victim", save / "instance.lock");
    const ProcessResult linked = RunProcess(run({"--frames", "5"}), 30);
    EXPECT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_EQ(ReadFile(work / "victim"), "keep me\n");
    EXPECT_FALSE(std::filesystem::is_symlink(save / "instance.lock"));

    // Where no lock can be had, the game plays on unlocked, as it did before it locked, and says
    // so.
    std::filesystem::remove(save / "instance.lock");
    std::filesystem::create_directory(save / "instance.lock");
    const ProcessResult unlocked = RunProcess(run({"--frames", "5"}), 30);
    EXPECT_EQ(unlocked.exitCode, 0) << unlocked.err;
    EXPECT_TRUE(Contains(unlocked.err, "playing on unlocked")) << unlocked.err;
}

TEST(GameStart, HostileCommandLinesAreRefusedBeforeTheSaveIsTouched) {
    const test::TempFolder work;
    std::ofstream(work / "hex.script") << "wait 0x10\n";
    std::ofstream(work / "nul.script")
        << std::string("wait 1\nscreenshot a.png\0../prefs.sqlite3\n", 39);
    std::filesystem::create_directory(work / "folder.script");
    const std::vector<std::vector<std::string>> refused = {
        {"--frames", "9223372036854775808"}, {"--seed", "18446744073709551616"},
        {"--screen", "4294967836x960"},      {"--safe-area", "2147483647,0,1,1"},
        {"--safe-area=0,2147483647,1,1"},    {"--script", "folder.script"},
        {"--script", "hex.script"},          {"--script", "nul.script"},
    };
    for (const auto& args : refused) {
        ProcessSpec spec{{WD_GAME_BINARY, "--headless", "--save-dir", (work / "save").string()},
                         {},
                         work.Path(),
                         {},
                         {}};
        spec.argv.insert(spec.argv.end(), args.begin(), args.end());
        const ProcessResult run = RunProcess(spec, 30);
        EXPECT_EQ(run.exitCode, 2) << args.back() << "\n" << run.err;
        EXPECT_FALSE(run.err.empty()) << args.back();
        EXPECT_FALSE(std::filesystem::exists(work / "save" / "prefs.sqlite3")) << args.back();
    }
}

TEST(GameStart, VersionAndOptionsWithAnEqualsSign) {
    const ProcessResult version = RunProcess({{WD_GAME_BINARY, "--version"}, {}, {}, {}, {}});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "whiskerdrift 1.0.0\n");
    scenarios::GameRun game;
    const scenarios::GameResult run =
        game.Run({"--frames=30", "--seed=3", "--skip-boot", "--print-prefs"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.prefs.count("DataVersion"), 1u);
}

}  // namespace
}  // namespace wd::desktop
