// The save folder's files belong to the game alone: a screenshot never lands on one, pictures
// appear whole or not at all, and a link planted in the folder is never written through.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/desktop/Process.h"
#include "tests/scenarios/GameRun.h"

namespace wd::desktop {
namespace {

using scenarios::GameResult;
using scenarios::GameRun;

bool IsPng(const std::filesystem::path& file) { return ReadFile(file).rfind("\x89PNG", 0) == 0; }

std::string Integrity(const GameRun& game) { return game.Sqlite("PRAGMA integrity_check;"); }

TEST(SaveFiles, AScreenshotOntoTheSavesOwnFilesIsRefusedAndTheSaveStays) {
    GameRun game;
    game.CreateStore();
    const std::filesystem::path linkedSave = game.workDir() / "linked-save";
    std::filesystem::create_directory_symlink(game.saveDir(), linkedSave);
    const std::string before = game.Sqlite("SELECT key, value FROM prefs ORDER BY key;");
    for (const std::filesystem::path& target :
         {game.saveDir() / "prefs.sqlite3", game.saveDir() / "prefs.sqlite3-wal",
          game.saveDir() / "debug.log", game.saveDir() / "analytics.jsonl",
          game.saveDir() / "window.txt", linkedSave / "prefs.sqlite3",
          game.saveDir() / ".." / "save" / "prefs.sqlite3"}) {
        GameResult run = game.RunScript("frames 2\nscreenshot " + target.string() + "\n");
        EXPECT_EQ(run.exitCode, 2) << target;
        EXPECT_NE(run.err.find("cannot write screenshot"), std::string::npos) << run.err;
        EXPECT_EQ(Integrity(game), "ok\n") << target;
        EXPECT_EQ(game.Sqlite("SELECT key, value FROM prefs ORDER BY key;"), before) << target;
    }
}

TEST(SaveFiles, APictureIsPutInPlaceWholeAndALinkAtItsNameIsReplaced) {
    GameRun game;
    const std::filesystem::path victim = game.workDir() / "victim.txt";
    std::ofstream(victim) << "keep me\n";
    const std::filesystem::path shot = game.workDir() / "shot.png";
    std::filesystem::create_symlink(victim, shot);
    GameResult run = game.RunScript("frames 2\nscreenshot " + shot.string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(victim), "keep me\n");
    EXPECT_FALSE(std::filesystem::is_symlink(shot));
    EXPECT_TRUE(IsPng(shot));
    for (const auto& entry : std::filesystem::directory_iterator(game.workDir()))
        EXPECT_EQ(entry.path().filename().string().find(".partial"), std::string::npos)
            << entry.path();
}

TEST(SaveFiles, LinksPlantedInTheSaveFolderAreNotWrittenThrough) {
    // A linked log is left alone and the game plays on; a linked store stops the start with a
    // message naming it, as any store that cannot be opened does.
    struct Case {
        const char* name;
        int exitCode;
    } cases[] = {{"debug.log", 0}, {"analytics.jsonl", 0}, {"prefs.sqlite3", 2}};
    for (const Case& c : cases) {
        GameRun game;
        std::filesystem::create_directories(game.saveDir());
        const std::filesystem::path victim = game.workDir() / "victim";
        std::ofstream(victim) << "keep me\n";
        std::filesystem::create_symlink(victim, game.saveDir() / c.name);
        GameResult run = game.Run({"--frames", "30", "--skip-boot"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find(c.name), std::string::npos) << "the refusal names the file\n"
                                                           << run.err;
        EXPECT_EQ(ReadFile(victim), "keep me\n") << c.name;
    }
}

TEST(SaveFiles, BalloonStarIsTheOldestBalloonStillInFlight) {
    // Tapped, a balloon bursts and plays its burst for a while before it goes. Meanwhile
    // `Balloon/*` already means the next balloon in flight: waiting for it waits for a new one,
    // and tapping it bursts a second balloon.
    GameRun game;
    GameResult run =
        game.RunScript(std::string(scenarios::kFirstLaunchToField) +
                           "wait-for Balloon/* 10\ntap-object Balloon/*\nframes 2\n"
                           "wait-for Balloon/* 30\ntap-object Balloon/*\nwait 2\nprint-prefs\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int balloonsBurst = 0;
    for (const auto& [key, value] : run.prefs)
        if (key.rfind("GetCountballoon_", 0) == 0) balloonsBurst += std::stoi(value);
    EXPECT_EQ(balloonsBurst, 2);
}

}  // namespace
}  // namespace wd::desktop
