// A window resized or a phone turned: at the next frame the play field fits the new screen
// (limits, walls, canvases), and a notch given by the safe area stays clear of.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/Picture.h"

namespace wd::scenarios {
namespace {

/// The largest x of the play field's walls: just beyond the right edge of the screen.
float RightWall(const SceneDump& scene) {
    float right = -1e9f;
    for (const SceneNode* wall : scene.ChildrenOf("BackGround")) right = std::max(right, wall->x);
    return right;
}

TEST(ScreenResize, TheFieldFollowsTheScreenToLandscapeAndBack) {
    GameRun game;
    const std::string shot = (game.workDir() / "landscape.png").string();
    const GameResult run = game.RunScript(std::string(kFirstLaunchToField) +
                                              "wait 0.5\nprint-scene\n"
                                              "resize 960 540\nframes 1\nprint-scene\nscreenshot " +
                                              shot +
                                              "\n"
                                              "resize 540 960\nframes 1\nprint-scene\n",
                                          {"--skip-boot", "--seed", "3", "--screen", "540x960"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 3u);
    // 540 x 960 shows 5.6 x 10 units; 960 x 540 shows 17.8 x 10.
    struct Expected {
        float halfWidth;
    };
    const Expected expected[] = {{2.81f}, {8.89f}, {2.81f}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SceneDump& scene = run.scenes[i];
        EXPECT_NEAR(RightWall(scene), expected[i].halfWidth * 1.1f - 0.1f, 0.05f);
        // The book button stays in the top-left corner, the gear button in the top-right.
        const SceneNode* book = scene.Find("CollectionButton");
        const SceneNode* gear = scene.Find("SettingsButton");
        ASSERT_TRUE(book && gear);
        EXPECT_LT(book->x, -expected[i].halfWidth + 1.2f);
        EXPECT_GT(gear->x, expected[i].halfWidth - 1.2f);
        EXPECT_GT(book->y, 3.5f);
    }
    bool relimited = false;
    for (const std::string& line : game.LogLines())
        relimited = relimited || line.find("CreateScreenLimit: 960, 540") != std::string::npos;
    EXPECT_TRUE(relimited);
    const Picture landscape = Picture::Load(shot);
    ASSERT_EQ(landscape.width(), 960);
    ASSERT_EQ(landscape.height(), 540);
}

TEST(ScreenResize, ANotchGivenByTheSafeAreaStaysClearOfAfterAResize) {
    GameRun game;
    const GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) + "wait 0.5\nresize 1080 2000\nframes 1\nprint-scene\n",
        {"--skip-boot", "--seed", "3", "--screen", "1080x2400", "--safe-area", "0,0,1080,2280"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const SceneNode* book = run.scenes.at(0).Find("CollectionButton");
    ASSERT_TRUE(book);
    // 2000 pixels show 10 units: the 120-pixel notch is the top 0.6 units. Without a notch
    // the button sits at 4.39.
    EXPECT_NEAR(book->y, 4.39f - 0.6f, 0.05f);
}

}  // namespace
}  // namespace wd::scenarios
