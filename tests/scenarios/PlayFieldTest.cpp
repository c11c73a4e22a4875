// The road from the title to the play field, cats that walk, and a cat picked up and thrown.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

// 270 pixels show 5.62 world units: a 100-pixel drag carries a cat about 2.1 units.
constexpr float kUnitsPer100Pixels = 2.08f;

std::vector<const SceneNode*> Cats(const SceneDump& scene) {
    return scene.ChildrenOf("Folders/Neko");
}

TEST(PlayField, FirstLaunchGoesThroughTheHowToAndLaterLaunchesDoNot) {
    GameRun game;
    GameResult first = game.RunScript(
        "wait 1\nprint-state\n"
        "press StartButton\nwait 0.5\nprint-state\n"
        "press OkButton\nwait 0.5\nprint-state\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.states, (std::vector<std::string>{"Title", "Dialog", "Game"}));
    EXPECT_EQ(first.prefs["HowToState"], "1");

    GameResult second =
        game.RunScript("wait 1\nprint-state\npress StartButton\nwait 0.5\nprint-state\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.states, (std::vector<std::string>{"Title", "Game"}));
}

TEST(PlayField, RestoredCatsWalkAndADraggedCatIsThrownOnRelease) {
    GameRun game;
    GameResult run =
        game.RunScript(std::string(kFirstLaunchToField) +
                           "wait 0.5\nprint-scene\nwait 1\nprint-scene\n"
                           "drag-object Neko/* 100 0 0.3\nprint-scene\nwait 0.3\nprint-scene\n",
                       {"--skip-boot", "--seed", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 4u);
    auto before = Cats(run.scenes[0]), later = Cats(run.scenes[1]);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(later.size(), 3u);
    int walked = 0;
    for (size_t i = 0; i < before.size(); ++i)
        walked += std::hypot(later[i]->x - before[i]->x, later[i]->y - before[i]->y) > 0.05f;
    EXPECT_GE(walked, 2) << "the restored cats stand still";

    // The drag holds the first cat under the finger; the release throws it on to the right,
    // much faster than it walks.
    const SceneNode& grabbed = *Cats(run.scenes[1])[0];
    const SceneNode& released = *Cats(run.scenes[2])[0];
    const SceneNode& flying = *Cats(run.scenes[3])[0];
    EXPECT_NEAR(released.x - grabbed.x, kUnitsPer100Pixels, 0.25f);
    EXPECT_NEAR(released.y, grabbed.y, 0.25f);
    EXPECT_GT(flying.x - released.x, 0.5f) << "the released cat was not thrown";
    // The depth rule follows the cat wherever it lands.
    EXPECT_NEAR(flying.z - flying.y, 10.0f, 0.05f);
}

}  // namespace
}  // namespace wd::scenarios
