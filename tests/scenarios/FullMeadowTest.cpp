// A meadow at its capacity: every balloon that bursts lets the oldest residents go to make
// room, but never one the player is holding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/ScreenPoint.h"

namespace wd::scenarios {
namespace {

int SavedCats(const std::map<std::string, std::string>& prefs) {
    int cats = 0;
    for (const auto& entry : prefs) cats += entry.first.rfind("ParamNeko", 0) == 0;
    return cats;
}

TEST(FullMeadow, TheCatAFingerHoldsStaysWhenABurstingBalloonPushesTheOldestOut) {
    const std::vector<std::string> args = {"--skip-boot", "--seed", "3"};
    // The restore grid puts the top-left cell's cat first among the cats: the oldest.
    GameRun look;
    look.SeedMeadow(24);
    const GameResult seen =
        look.RunScript(std::string(kFirstLaunchToField) + "print-scene\n", args);
    ASSERT_EQ(seen.exitCode, 0) << seen.err;
    const SceneNode& oldest = *seen.scenes.at(0).ChildrenOf("Folders/Neko").at(0);

    // The same launch again: a second finger picks the oldest cat up by its middle and carries
    // it to the bottom of the field, then the first finger pops the first balloon of cats.
    const float holdX = 0, holdY = -3;
    GameRun game;
    game.SeedMeadow(24);
    const GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) + "touch began 1 " +
            ScreenPoint(oldest.x, oldest.y + 0.4f) + "\nframes 2\ntouch moved 1 " +
            ScreenPoint(oldest.x / 2, holdY / 2) + "\nframes 2\ntouch moved 1 " +
            ScreenPoint(holdX, holdY) +
            "\nframes 2\nprint-scene\n"
            "wait-for Balloon/* 5\nwait 1\nprint-scene\ntap-object Balloon/*\nwait 1\nprint-scene\n"
            "print-prefs\n",
        args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 3u);
    const SceneNode& carried = *run.scenes[0].ChildrenOf("Folders/Neko").at(0);
    ASSERT_LT(std::hypot(carried.x - holdX, carried.y - holdY), 1.0f)
        << "the finger took another cat";
    const SceneNode& held = *run.scenes[1].ChildrenOf("Folders/Neko").at(0);
    ASSERT_LT(std::hypot(held.x - carried.x, held.y - carried.y), 0.3f);

    // The held cat is still the oldest of the meadow, under the finger; others made room.
    const SceneNode& oldestAfter = *run.scenes[2].ChildrenOf("Folders/Neko").at(0);
    EXPECT_LT(std::hypot(oldestAfter.x - held.x, oldestAfter.y - held.y), 0.05f);
    EXPECT_EQ(run.scenes[2].ChildrenOf("Folders/Neko").size(), 24u);
    EXPECT_EQ(SavedCats(run.prefs), 24);
}

}  // namespace
}  // namespace wd::scenarios
