// The meadow: it covers every screen shape, a full field of cats comes back spread over it,
// and over five minutes of play the cats neither press into the walls the screen edges keep
// them in nor heap up under the corner buttons or in the corners.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/Picture.h"

namespace wd::scenarios {
namespace {

// A 540 x 960 screen shows 5.63 x 10 world units around the origin. Cats of size 1 (a
// 1.5-unit picture) are kept 1.9 half-widths, 1.42 units, inside its edges.
constexpr float kWallX = 1.39f, kWallY = 3.58f;
// A cat this close to a wall is pressing into it (a tenth of its picture's width).
constexpr float kPressing = 0.15f;
// The corner buttons reach down to y 3.93 and in to |x| 1.75; a cat's body is a unit wide
// and stands 1.4 units above its feet.
constexpr float kButtonsBottom = 3.93f, kButtonsInner = 1.75f;
constexpr float kBodyHalfWidth = 0.5f, kBodyHeight = 1.4f;

TEST(Meadow, AFullFieldOfCatsRoamsClearOfTheWallsAndTheCornerButtons) {
    for (const char* seed : {"5", "6", "7"}) {
        SCOPED_TRACE(seed);
        GameRun game;
        game.SeedMeadow(24);
        const GameResult run =
            game.RunScript(std::string(kFirstLaunchToField) + "wait 300\nprint-scene\n",
                           {"--skip-boot", "--seed", seed, "--screen", "540x960"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto cats = run.scenes.at(0).ChildrenOf("Folders/Neko");
        ASSERT_EQ(cats.size(), 24u);
        int pressing = 0;
        for (const SceneNode* cat : cats) {
            const bool nearWall =
                kWallX - std::abs(cat->x) < kPressing || kWallY - std::abs(cat->y) < kPressing;
            pressing += nearWall;
            const bool underAButton = std::abs(cat->x) + kBodyHalfWidth > kButtonsInner &&
                                      cat->y + kBodyHeight > kButtonsBottom;
            EXPECT_FALSE(underAButton) << cat->name << " at " << cat->x << ", " << cat->y;
        }
        EXPECT_LT(pressing, 6);
    }
}

// The restore grid spans the screen, but the screen edges keep cats 1.9 half-widths inside
// it: a full meadow comes back spread over the part they stand in, not with its outer cells
// pressed onto the walls and its corner cells one on another.
TEST(Meadow, AFullMeadowComesBackSpreadOutWithNoCatAgainstAWallOrOnAnother) {
    for (const char* seed : {"3", "5", "7"}) {
        SCOPED_TRACE(seed);
        GameRun game;
        game.SeedMeadow(24);
        const GameResult run = game.RunScript(
            "frames 3\nprint-scene\n", {"--skip-boot", "--seed", seed, "--screen", "540x960"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto cats = run.scenes.at(0).ChildrenOf("Folders/Neko");
        ASSERT_EQ(cats.size(), 24u);
        int pressing = 0, onAnother = 0;
        for (size_t i = 0; i < cats.size(); ++i) {
            pressing += kWallX - std::abs(cats[i]->x) < kPressing ||
                        kWallY - std::abs(cats[i]->y) < kPressing;
            for (size_t j = i + 1; j < cats.size(); ++j)
                onAnother += std::hypot(cats[i]->x - cats[j]->x, cats[i]->y - cats[j]->y) < 0.1f;
        }
        EXPECT_LT(pressing, 4);
        EXPECT_EQ(onAnother, 0);
    }
}

// Cats walk straight away from another animal nearby. With every animal the meadow holds
// standing about in it, they keep to the sides, slipping along the walls, instead of
// pressing into them and heaping up in the corners.
TEST(Meadow, CatsShyOfAFullSetOfAnimalsNeitherPressIntoTheWallsNorHeapUpInTheCorners) {
    const char* animals[] = {"animal_dog", "animal_rabbit", "animal_penguin",
                             "animal_fox", "animal_dog",    "animal_rabbit"};
    for (const char* seed : {"3", "5", "7"}) {
        SCOPED_TRACE(seed);
        GameRun game;
        game.SeedMeadow(24);
        std::string seeding;
        for (int slot = 0; slot < 6; ++slot)
            seeding += "INSERT OR REPLACE INTO prefs VALUES('ParamOtherAnimal" +
                       std::to_string(slot) + "', '" + animals[slot] + ",1,1,0,0,0');";
        game.Sqlite(seeding);
        const GameResult run =
            game.RunScript(std::string(kFirstLaunchToField) + "wait 300\nprint-scene\n",
                           {"--skip-boot", "--seed", seed, "--screen", "540x960"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.scenes.at(0).ChildrenOf("Folders/OtherAnimal").size(), 6u);
        const auto cats = run.scenes.at(0).ChildrenOf("Folders/Neko");
        ASSERT_EQ(cats.size(), 24u);
        int pressing = 0, cornered = 0;
        for (const SceneNode* cat : cats) {
            const float fromSide = kWallX - std::abs(cat->x);
            const float fromEnd = kWallY - std::abs(cat->y);
            pressing += fromSide < kPressing || fromEnd < kPressing;
            cornered += fromSide < 2 * kPressing && fromEnd < 2 * kPressing;
        }
        EXPECT_LT(pressing, 12);
        EXPECT_LT(cornered, 6);
    }
}

TEST(Meadow, CoversTabletAndLandscapeScreensWithNoBarAtTheSides) {
    for (const char* screen : {"768x1024", "1920x1080", "1080x2520"}) {
        SCOPED_TRACE(screen);
        GameRun game;
        const std::string shot = (game.workDir() / "field.png").string();
        const GameResult run =
            game.RunScript(std::string(kFirstLaunchToField) + "wait 0.5\nscreenshot " + shot + "\n",
                           {"--skip-boot", "--seed", "3", "--screen", screen});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Picture picture = Picture::Load(shot);
        ASSERT_GT(picture.width(), 0);
        // The meadow's flowers, stones and grass show right up to both edges.
        EXPECT_GT(picture.ColumnVariety(1, 24), 0.05);
        EXPECT_GT(picture.ColumnVariety(picture.width() - 2, 24), 0.05);
    }
}

}  // namespace
}  // namespace wd::scenarios
