// A cat or a balloon held when another screen opens and let go while that screen is up is not
// thrown and does not burst, and once the field is back it goes on as if never touched: a cat
// stands on its feet again (its body no longer lifted above its shadow), a balloon drifts on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

/// How far above its own position a cat's body hangs while held (a fraction of the lift, as
/// small cats are scaled down); on its feet the body sits at the cat's position.
constexpr float kLifted = 0.05f;

int LiftedCats(const SceneDump& scene) {
    const std::vector<const SceneNode*> cats = scene.ChildrenOf("Folders/Neko");
    return static_cast<int>(std::count_if(cats.begin(), cats.end(), [&scene](const SceneNode* cat) {
        for (const SceneNode* part : scene.Children(*cat))
            if (part->name == "Body") return part->y - cat->y > kLifted;
        return false;
    }));
}

enum class Held { Cat, Balloon };

struct LetGoUnder {
    const char* name;
    unsigned seed;
    Held held;
    /// From the start of a first launch (on a 540 x 960 screen) to a finger holding the
    /// thing, then `print-scene`.
    std::string pickUp;
    /// From there: the screen opens, the finger lets go under it, the field comes back.
    std::string underTheScreen;
};

void PrintTo(const LetGoUnder& c, std::ostream* os) { *os << c.name; }

class LetGoUnderAScreen : public ::testing::TestWithParam<LetGoUnder> {};

TEST_P(LetGoUnderAScreen, GoesOnAsIfNeverTouchedOnceTheFieldIsBack) {
    const LetGoUnder& c = GetParam();
    GameRun game;
    GameResult run =
        game.RunScript(c.pickUp + "print-scene\n" + c.underTheScreen +
                           "wait 1\nprint-state\nprint-scene\nwait 1\nprint-scene\nprint-prefs\n",
                       {"--skip-boot", "--seed", std::to_string(c.seed), "--screen", "540x960"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 3u);
    ASSERT_FALSE(run.states.empty());
    ASSERT_EQ(run.states.back(), "Game");
    EXPECT_FALSE(AnythingCounted(run.prefs)) << "nothing burst";
    if (c.held == Held::Cat) {
        ASSERT_EQ(LiftedCats(run.scenes[0]), 1) << "the finger holds a cat up";
        EXPECT_EQ(LiftedCats(run.scenes[1]), 0) << "the cat let go is on its feet again";
        EXPECT_EQ(LiftedCats(run.scenes[2]), 0);
        return;
    }
    const SceneNode* held = run.scenes[0].Find("Folders/Balloon/*");
    ASSERT_NE(held, nullptr);
    const SceneNode* back = run.scenes[1].Find("Folders/Balloon/" + held->name);
    const SceneNode* later = run.scenes[2].Find("Folders/Balloon/" + held->name);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(later, nullptr);
    // 1.2 world units a second when it drifts.
    EXPECT_GT(std::abs(later->x - back->x), 1.0f) << "the balloon let go drifts on";
    EXPECT_LT(std::abs(later->y - back->y), 0.01f);
}

// A finger that held a cat through the settings is still down when the field comes back:
// the screen took the cat from it. The cat stands on its feet and stays where it was, the
// finger's next moves drag nothing, and its lift throws nothing.
TEST(HeldThroughAScreen, TheFingerStillDownAfterwardsHoldsNothing) {
    GameRun game;
    const GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) +
            "wait 1\ntouch began 1 304 460\ntouch moved 1 304 520\nprint-scene\n"
            "press SettingsButton\nwait 0.5\npress BackButton\nwait 0.5\nprint-scene\n"
            "touch moved 1 120 240\nwait 0.3\nprint-scene\ntouch ended 1 120 240\nwait 1\n"
            "print-state\nprint-scene\n",
        {"--skip-boot", "--seed", "1", "--screen", "540x960"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 4u);
    ASSERT_EQ(LiftedCats(run.scenes[0]), 1) << "the finger holds a cat up";
    for (size_t i = 1; i < run.scenes.size(); ++i)
        EXPECT_EQ(LiftedCats(run.scenes[i]), 0) << "scene " << i << ": a cat is still held";
    ASSERT_FALSE(run.states.empty());
    EXPECT_EQ(run.states.back(), "Game");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LetGoUnderAScreen,
    ::testing::Values(
        // Seed 13: the second balloon wears the video mark; a tap on it asks about the video.
        LetGoUnder{"VideoQuestion", 13, Held::Cat,
                   std::string(kFirstLaunchToField) +
                       "wait-for Balloon/*/MarkVideo 13\nwait 3\n"
                       "touch began 1 474 585\ntouch moved 1 474 620\n",
                   "tap-object Balloon/*\nwait 0.5\ntouch ended 1 474 620\nwait 0.5\n"
                   "press NoButton\n"},
        LetGoUnder{"Settings", 1, Held::Cat,
                   std::string(kFirstLaunchToField) +
                       "wait 1\ntouch began 1 304 460\ntouch moved 1 304 520\n",
                   "press SettingsButton\nwait 0.5\ntouch ended 1 304 520\nwait 0.5\n"
                   "press BackButton\n"},
        // The second tap of a quick double tap on Start lands in the how-to's one frame, where
        // the field still takes touches, on the cat under the button; the dialog is up as it
        // lifts.
        LetGoUnder{"HowToAfterADoubleTapOnStart", 1, Held::Cat,
                   "wait-for StartButton 2\nwait 1\ntap 180 170\ntouch began 1 180 170\n",
                   "wait 0.5\ntouch ended 1 180 170\nwait 0.5\npress OkButton\n"},
        LetGoUnder{"Collection", 3, Held::Balloon,
                   std::string(kFirstLaunchToField) +
                       "wait-for Balloon/* 5\nwait 1.5\n"
                       "touch began 1 87 800\ntouch moved 1 200 600\n",
                   "press CollectionButton\nwait 0.5\ntouch ended 1 200 600\nwait 0.5\n"
                   "press BackButton\n"}),
    [](const ::testing::TestParamInfo<LetGoUnder>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace wd::scenarios
