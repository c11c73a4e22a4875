// Nothing reaches the play field under another screen: drags on the dimmed field under each
// screen that covers it move, throw and use up nothing, and the field holds still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/ScreenPoint.h"

namespace wd::scenarios {
namespace {

/// The residents and the balloons in flight: what a touch could pick up or the field move.
std::vector<const SceneNode*> FieldObjects(const SceneDump& scene) {
    std::vector<const SceneNode*> objects;
    for (const char* folder : {"Folders/Neko", "Folders/Item", "Folders/Balloon"})
        for (const SceneNode* node : scene.ChildrenOf(folder)) objects.push_back(node);
    return objects;
}

void ExpectSameField(const SceneDump& before, const SceneDump& after) {
    const auto was = FieldObjects(before);
    const auto is = FieldObjects(after);
    ASSERT_EQ(was.size(), is.size());
    for (size_t i = 0; i < was.size(); ++i) {
        EXPECT_EQ(was[i]->name, is[i]->name);
        EXPECT_LT(std::hypot(was[i]->x - is[i]->x, was[i]->y - is[i]->y), 0.01f)
            << was[i]->name << " moved from (" << was[i]->x << "," << was[i]->y << ") to ("
            << is[i]->x << "," << is[i]->y << ")";
    }
}

/// A first launch up to the play field, with a balloon in flight.
const std::string kFieldWithBalloon =
    std::string(kFirstLaunchToField) + "wait-for Balloon/* 5\nwait 1.5\n";

/// With seed 13 the second balloon carries the video mark: a first launch until it is in view.
const std::string kVideoBalloon =
    std::string(kFirstLaunchToField) + "wait-for Balloon/*/MarkVideo 13\nwait 3\n";

/// The new marks the collection clears when a kind's detail is opened, and the sound settings a
/// press on the settings panel turns: the screens' own doing, not the field's.
std::map<std::string, std::string> WithoutSeenMarks(std::map<std::string, std::string> prefs) {
    std::erase_if(prefs, [](const auto& entry) {
        return entry.first.rfind("ShowDetail", 0) == 0 || entry.first == "MusicOn" ||
               entry.first == "EffectsOn";
    });
    return prefs;
}

struct CoveringScreen {
    const char* name;
    /// From the start of a first launch to the screen that covers the field.
    std::string open;
    const char* state;
    /// An object that shows the screen is up.
    const char* shown;
    unsigned seed = 8;
    bool balloonInFlight = true;
};

class CoveredField : public ::testing::TestWithParam<CoveringScreen> {};

TEST_P(CoveredField, TakesNoTouchAndHoldsStill) {
    const CoveringScreen& c = GetParam();
    GameRun game;
    // Drags from a cat, the item and the balloon across the dimmed field, and a while to
    // see whether anything moves on its own.
    const std::string underTheScreen =
        std::string(
            "print-state\nprint-scene\nprint-prefs\n"
            "drag-object Neko/Neko 60 0 0.3\ndrag-object Item/* -60 30 0.3\n"
            "touch began 1 20 240\ntouch moved 1 200 240\ntouch ended 1 200 240\n") +
        (c.balloonInFlight ? "tap-object Balloon/*\n" : "") +
        "wait 1.5\nprint-scene\nprint-prefs\n";
    GameResult run =
        game.RunScript(c.open + underTheScreen, {"--skip-boot", "--seed", std::to_string(c.seed)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states, std::vector<std::string>{c.state});
    ASSERT_EQ(run.scenes.size(), 2u);
    ASSERT_NE(run.scenes[0].Find(c.shown), nullptr) << c.shown;
    ASSERT_EQ(run.scenes[0].ChildrenOf("Folders/Balloon").empty(), !c.balloonInFlight);
    ASSERT_FALSE(run.scenes[0].ChildrenOf("Folders/Item").empty());
    ExpectSameField(run.scenes[0], run.scenes[1]);
    // No cat thrown into a new slot, no item used, no key added, no balloon burst or counted.
    EXPECT_EQ(WithoutSeenMarks(run.prefDumps.at(0)), WithoutSeenMarks(run.prefDumps.at(1)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CoveredField,
    ::testing::Values(
        CoveringScreen{"HowToDialog",
                       "wait-for StartButton 2\npress StartButton\nwait-for OkButton 2\nwait 0.5\n",
                       "Dialog", "OkButton", 3, false},
        CoveringScreen{"Settings", kFieldWithBalloon + "press SettingsButton\nwait 0.5\n",
                       "Settings", "ResetButton"},
        CoveringScreen{
            "ResetDialog",
            kFieldWithBalloon + "press SettingsButton\nwait 0.5\npress ResetButton\nwait 0.5\n",
            "Settings", "YesButton"},
        CoveringScreen{"Collection", kFieldWithBalloon + "press CollectionButton\nwait 0.5\n",
                       "Collection", "CollectionBackground"},
        CoveringScreen{
            "Detail",
            kFieldWithBalloon +
                "press CollectionButton\nwait 0.5\npress Cellneko_orange_tabby\nwait 0.5\n",
            "Detail", "CollectionCanvas/Detail"},
        CoveringScreen{"VideoQuestion", kVideoBalloon + "tap-object Balloon/*\nwait 1\n", "Reward",
                       "YesButton", 13},
        CoveringScreen{"Video",
                       kVideoBalloon + "tap-object Balloon/*\nwait 1\npress YesButton\nwait 1\n",
                       "Reward", "AdOverlay", 13},
        CoveringScreen{"NotReadyDialog",
                       kVideoBalloon + "ad-network no-fill\ntap-object Balloon/*\nwait 1\n",
                       "Reward", "OkButton", 13}),
    [](const ::testing::TestParamInfo<CoveringScreen>& screen) {
        return std::string(screen.param.name);
    });

TEST(CoveredField, ABalloonLetGoUnderTheSettingsIsBackInPlayWhenTheFieldReturns) {
    const std::string toBalloon = kFieldWithBalloon;
    GameRun look;
    GameResult seen = look.RunScript(toBalloon + "print-scene\n", {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(seen.exitCode, 0) << seen.err;
    const SceneNode* balloon = seen.scenes.at(0).Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    const std::string at = ScreenPoint(*balloon);

    GameRun game;
    GameResult run =
        game.RunScript(toBalloon + "touch began 1 " + at +
                           "\npress SettingsButton\nwait 0.3\ntouch ended 1 " + at +
                           "\nwait 0.5\nprint-scene\nprint-prefs\npress BackButton\nwait 0.5\n"
                           "tap-object Balloon/*\nwait 1\nprint-prefs\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Let go under the settings: not burst, nothing counted, the balloon where it was held.
    ASSERT_EQ(run.scenes.at(0).ChildrenOf("Folders/Balloon").size(), 1u);
    const SceneNode& held = *run.scenes[0].ChildrenOf("Folders/Balloon")[0];
    EXPECT_EQ(held.name, balloon->name);
    EXPECT_LT(std::hypot(held.x - balloon->x, held.y - balloon->y), 0.1f);
    EXPECT_FALSE(AnythingCounted(run.prefDumps.at(0)));
    // Back on the field it is a balloon like any other: a tap bursts it.
    EXPECT_TRUE(AnythingCounted(run.prefDumps.at(1)));
}

}  // namespace
}  // namespace wd::scenarios
