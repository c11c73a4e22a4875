// A window resized or a phone turned: at the next frame the play field fits the new screen
// (limits, walls, canvases), a notch given by the safe area stays clear of, and the boot's
// fade keeps the logo's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

/// Screenshots of the boot on a screen of `screen`: at each of `shots` seconds in, the screen
/// turned to `turnedTo` first at `turnSeconds` when that is given.
std::vector<Picture> BootFrames(const std::string& screen, const std::vector<double>& shots,
                                double turnSeconds = -1, const std::string& turnedTo = "960 540") {
    GameRun game;
    std::string script;
    double at = 0;
    const auto waitUntil = [&](double seconds) {
        script += "wait " + std::to_string(seconds - at) + "\n";
        at = seconds;
    };
    for (size_t i = 0; i < shots.size(); ++i) {
        if (turnSeconds >= 0 && turnSeconds < shots[i] && turnSeconds >= at) {
            waitUntil(turnSeconds);
            script += "resize " + turnedTo + "\n";
        }
        waitUntil(shots[i]);
        script += "screenshot " + (game.workDir() / (std::to_string(i) + ".png")).string() + "\n";
    }
    const GameResult run = game.RunScript(script, {"--seed", "3", "--screen", screen});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<Picture> pictures;
    for (size_t i = 0; i < shots.size(); ++i)
        pictures.push_back(Picture::Load(game.workDir() / (std::to_string(i) + ".png")));
    return pictures;
}

/// The share of sample points, on a grid over `seen` outside the hole the fade opens in its
/// middle, whose colour differs by more than 40 in a channel from where `expected` shows
/// that place: `expected` scaled by `scale` about its centre onto `seen`'s centre.
double ShareOffTheLogo(const Picture& seen, const Picture& expected, double scale) {
    int samples = 0, off = 0;
    for (int y = 4; y < seen.height(); y += 8) {
        for (int x = 4; x < seen.width(); x += 8) {
            if (x > seen.width() * 0.3 && x < seen.width() * 0.7 && y < seen.height() * 0.7)
                continue;  // the hole and its glow, where the play field shows through
            const int u =
                static_cast<int>((x - seen.width() / 2.0) / scale + expected.width() / 2.0);
            const int v =
                static_cast<int>((y - seen.height() / 2.0) / scale + expected.height() / 2.0);
            if (u < 0 || v < 0 || u >= expected.width() || v >= expected.height()) continue;
            const Rgb a = seen.At(x, y), b = expected.At(u, v);
            ++samples;
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40)
                ++off;
        }
    }
    return samples > 0 ? static_cast<double>(off) / samples : 1.0;
}

// A screen turned while the logo plays gets the logo fitted to its new shape: fitted once,
// the landscape logo was too wide for a portrait screen and cut off at both sides.
TEST(ScreenResize, TheBootLogoFitsAScreenTurnedWhileItPlays) {
    const Picture turned = BootFrames("960x540", {3.5}, 1.0, "540 960")[0];
    const Picture portrait = BootFrames("540x960", {3.5})[0];
    ASSERT_EQ(turned.width(), 540);
    EXPECT_LT(ShareOffTheLogo(turned, portrait, 1.0), 0.01);
}

// The fade starts from a capture of the logo; a screen turned while the logo plays must not
// stretch that picture to its new shape for the fade's seconds (3.9 and 14.8 % of the samples
// off before it kept its shape).
TEST(ScreenResize, TheBootsFadeKeepsTheLogosShapeWhenTheScreenTurns) {
    // Turned before the capture: the fade starts from the logo as the turned screen showed it
    // a moment before.
    const std::vector<Picture> early = BootFrames("540x960", {3.9, 4.3}, 2.0);
    ASSERT_EQ(early[1].width(), 960);
    EXPECT_LT(ShareOffTheLogo(early[1], early[0], 1.0), 0.01);

    // Turned during the fade: the portrait picture keeps its shape and covers the screen,
    // 960 / 540 times as large, where it was stretched across.
    const Picture late = BootFrames("540x960", {4.4}, 4.1)[0];
    const Picture portrait = BootFrames("540x960", {4.4})[0];
    ASSERT_EQ(late.width(), 960);
    EXPECT_LT(ShareOffTheLogo(late, portrait, 960.0 / 540.0), 0.03);
}

}  // namespace
}  // namespace wd::scenarios
