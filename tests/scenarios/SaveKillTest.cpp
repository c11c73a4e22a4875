// The game killed (SIGKILL) at random moments, on a first launch and during play: the store
// always passes its integrity check, a first launch is complete or absent, the next slot is
// free, and no cat the save reported before the kill is missing after the next two balloons.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

using std::chrono::microseconds;

// As many cats as the save has slots for. Below this count a free slot must exist, so the ring and
// lost-cat checks of the second test apply; at 24 there is none and both are skipped.
constexpr int kCatSlots = 24;

/// `count` rounds of waiting for a balloon, letting it drift in and bursting it.
std::string Balloons(int count, bool report) {
    std::string script;
    // With `report`, the prefs are printed after each burst, so a run killed midway leaves one
    // dump for every round it got through.
    for (int i = 0; i < count; ++i)
        script += std::string("wait-for Balloon/* 30\nwait 2\ntap-object Balloon/*\nwait 1\n") +
                  (report ? "print-prefs\n" : "");
    return script;
}

std::filesystem::path WriteScript(const GameRun& game, const std::string& name,
                                  const std::string& script) {
    const std::filesystem::path file = game.workDir() / name;
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before a game reads it.
    std::ofstream(file, std::ios::binary) << script;
    return file;
}

bool HasStore(const GameRun& game) {
    return std::filesystem::exists(game.saveDir() / "prefs.sqlite3");
}

// Wall time of one whole uninterrupted run, used as the upper bound for the random kill moments.
microseconds TimeOf(const GameRun& game, const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    game.Run(args);
    return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
}

TEST(SaveKill, AFirstLaunchKilledAnywhereIsCompleteOrNotThereAtAll) {
    // The fixed seed repeats the same draws, but they are scaled to the measured run time, so the
    // kill moments still differ between machines.
    std::mt19937 random(7);
    const std::vector<std::string> args = {"--skip-boot", "--frames", "2"};
    microseconds whole{};
    {
        // Timed on a save of its own, so that the measured run is a first launch like those killed
        // below.
        GameRun timing;
        whole = TimeOf(timing, args);
    }
    for (int round = 0; round < 40; ++round) {
        GameRun game;
        const microseconds at(std::uniform_int_distribution<long>(0, whole.count())(random));
        game.RunKilledAfter(args, at);
        SCOPED_TRACE("killed after " + std::to_string(at.count()) + " us");
        if (!HasStore(game)) continue;
        ASSERT_EQ(game.Sqlite("PRAGMA integrity_check"), "ok\n");
        // Killed before the table was made: nothing was there yet.
        if (game.Sqlite("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == "0\n")
            continue;
        // The ordered subquery gives one line in a fixed order. On an empty table group_concat
        // yields NULL, printed as a bare newline: the table was made but no entry committed.
        const std::string keys =
            game.Sqlite("SELECT group_concat(key, ' ') FROM (SELECT key FROM prefs ORDER BY key)");
        if (keys == "\n") continue;
        // The exact list catches a partial first launch: ParamNeko0 without ParamNeko2, say,
        // fails.
        EXPECT_EQ(
            keys,
            "CurrentNumberItem CurrentNumberNeko DataVersion FirstLaunchDate ParamItem0 ParamNeko0 "
            "ParamNeko1 ParamNeko2\n");
    }
}

TEST(SaveKill, PlayKilledAnywhereKeepsEveryCatTheSaveReported) {
    std::mt19937 random(11);
    // One save serves all the rounds, so each kill lands on what the earlier kills and relaunches
    // left, and the cats add up.
    GameRun game;
    ASSERT_EQ(
        game.RunScript(kFirstLaunchToField + Balloons(1, false), {"--skip-boot", "--seed", "1"})
            .exitCode,
        0);
    const std::string toField = "wait-for StartButton 2\npress StartButton\n";
    const auto play = WriteScript(game, "play.txt", toField + Balloons(6, true));
    const auto next = WriteScript(game, "next.txt", toField + Balloons(2, false) + "print-prefs\n");
    const microseconds whole = TimeOf(game, {"--skip-boot", "--script", play.string()});
    for (int round = 0; round < 25; ++round) {
        const microseconds at(std::uniform_int_distribution<long>(0, whole.count())(random));
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " +
                     std::to_string(at.count()) + " us");
        // Seeds 2 to 26, a different one each round; the set-up and the relaunch use 1.
        const GameResult killed = game.RunKilledAfter(
            {"--skip-boot", "--seed", std::to_string(round + 2), "--script", play.string()}, at);
        ASSERT_EQ(game.Sqlite("PRAGMA integrity_check"), "ok\n");
        const std::string ring =
            game.Sqlite("SELECT value FROM prefs WHERE key = 'CurrentNumberNeko'");
        const int cats =
            std::stoi(game.Sqlite("SELECT count(*) FROM prefs WHERE key LIKE 'ParamNeko%'"));
        // Without the ring's row the slot below would be plain "ParamNeko", which matches no key,
        // and the check would pass unnoticed.
        ASSERT_FALSE(ring.empty());
        if (cats < kCatSlots) {
            // Drops the newline sqlite prints: "7\n" becomes ParamNeko7, which must not exist yet.
            const std::string slot = "ParamNeko" + ring.substr(0, ring.size() - 1);
            EXPECT_EQ(game.Sqlite("SELECT count(*) FROM prefs WHERE key = '" + slot + "'"), "0\n")
                << "the ring points at a live cat";
        }

        const GameResult after =
            game.Run({"--skip-boot", "--seed", "1", "--script", next.string()});
        ASSERT_EQ(after.exitCode, 0) << after.err;
        // Killed before the first balloon's dump, the run reported no cats to look for.
        if (killed.prefDumps.empty()) continue;
        // The last dump is the newest state the game reported. Only the key has to survive; the
        // record's value just goes into the message.
        for (const auto& [key, record] : killed.prefDumps.back()) {
            if (key.rfind("ParamNeko", 0) == 0 && cats < kCatSlots) {
                EXPECT_EQ(after.prefs.count(key), 1u) << key << " " << record << " was lost";
            }
        }
    }
}

}  // namespace
}  // namespace wd::scenarios
