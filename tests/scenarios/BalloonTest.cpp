// Balloons that come by themselves, a balloon tapped and burst, and its cats at the next launch.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <sstream>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

bool IsCat(const SceneNode* n) { return n->name == "Neko"; }

std::vector<const SceneNode*> Passengers(const SceneDump& scene, const SceneNode& balloon) {
    std::vector<const SceneNode*> cats;
    for (const SceneNode* child : scene.Children(balloon))
        if (IsCat(child)) cats.push_back(child);
    return cats;
}

/// The catalogue id at the front of a saved creature record.
std::string KindOf(const std::string& record) { return record.substr(0, record.find(',')); }

TEST(Balloon, TappedItBurstsCountsItsPassengersAndTheyComeBackNextLaunch) {
    GameRun game;
    GameResult run = game.RunScript(std::string(kFirstLaunchToField) +
                                        "wait-for Balloon/* 5\nwait 1\nprint-scene\n"
                                        "tap-object Balloon/*\nwait 2\nprint-scene\nprint-prefs\n",
                                    {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 2u);
    const SceneNode* balloon = run.scenes[0].Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    const size_t riders = Passengers(run.scenes[0], *balloon).size();
    ASSERT_GE(riders, 1u);

    // The balloon is gone and its cats walk the field beside the three default cats.
    EXPECT_TRUE(run.scenes[1].ChildrenOf("Folders/Balloon").empty());
    EXPECT_EQ(run.scenes[1].ChildrenOf("Folders/Neko").size(), 3 + riders);

    // Saved in the slots after the defaults, each counted with the balloon's own kind.
    std::map<std::string, int> expectedCounts;
    for (size_t slot = 3; slot < 3 + riders; ++slot) {
        const std::string key = "ParamNeko" + std::to_string(slot);
        ASSERT_TRUE(run.prefs.count(key)) << key;
        EXPECT_TRUE(std::regex_match(run.prefs[key],
                                     std::regex("neko_[a-z_]+,(0\\.5|0\\.75),(1|1\\.2),0,0,0")))
            << key << "=" << run.prefs[key];
        ++expectedCounts["GetCount" + KindOf(run.prefs[key])];
    }
    EXPECT_EQ(run.prefs["CurrentNumberNeko"], std::to_string(3 + riders));
    int balloonCounts = 0;
    for (const auto& [key, value] : run.prefs) {
        if (key.rfind("GetCountballoon_", 0) == 0) {
            balloonCounts += std::stoi(value);
        } else if (key.rfind("GetCount", 0) == 0) {
            EXPECT_EQ(std::to_string(expectedCounts[key]), value) << key;
        }
    }
    EXPECT_EQ(balloonCounts, 1);
    for (const auto& [key, count] : expectedCounts) EXPECT_TRUE(run.prefs.count(key)) << key;

    GameResult next = game.RunScript("wait 1\nprint-scene\nprint-prefs\n", {"--skip-boot"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    ASSERT_EQ(next.scenes.size(), 1u);
    EXPECT_EQ(next.scenes[0].ChildrenOf("Folders/Neko").size(), 3 + riders);
    for (const auto& [key, value] : run.prefs) {
        if (key.rfind("Param", 0) == 0) {
            EXPECT_EQ(next.prefs[key], value) << key;
        }
    }
}

/// Which of the six start positions a balloon just launched stands at: its side and height.
std::string StartSlot(const SceneNode& balloon) {
    const char* height = balloon.y < -1 ? "low" : balloon.y > 1 ? "high" : "middle";
    return std::string(balloon.x > 0 ? "right-" : "left-") + height;
}

TEST(Balloon, TheFirstComesTwoSecondsAfterTheFieldThenOneEveryTenSeconds) {
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)");
    // From the start button: a look shortly before and shortly after each expected launch.
    std::ostringstream script;
    script << "wait-for StartButton 2\npress StartButton\nwait 1.8\nprint-scene\nwait "
              "0.4\nprint-scene\n";
    constexpr int kLaunches = 7;
    for (int i = 1; i < kLaunches; ++i) script << "wait 9.6\nprint-scene\nwait 0.4\nprint-scene\n";
    GameResult run = game.RunScript(script.str(), {"--skip-boot", "--seed", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 2u * kLaunches);

    // A balloon just launched stands outside the screen (x beyond 2.81), at most 0.4 s of
    // drift (0.5 units) inwards.
    auto fresh = [](const SceneDump& scene) {
        std::vector<const SceneNode*> found;
        for (const SceneNode* b : scene.ChildrenOf("Folders/Balloon"))
            if (std::fabs(b->x) > 3.0f) found.push_back(b);
        return found;
    };
    std::vector<std::string> slots, kinds;
    for (int i = 0; i < kLaunches; ++i) {
        const SceneDump& before = run.scenes[2 * i];
        const SceneDump& after = run.scenes[2 * i + 1];
        EXPECT_TRUE(fresh(before).empty()) << "launch " << i << " came early";
        auto launched = fresh(after);
        ASSERT_EQ(launched.size(), 1u) << "launch " << i << " did not come on time";
        slots.push_back(StartSlot(*launched[0]));
        kinds.push_back(launched[0]->name);
    }
    EXPECT_TRUE(run.scenes[0].ChildrenOf("Folders/Balloon").empty());
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_NE(slots[i], slots[i - 1]) << "launch " << i;

    // A batch: a normal balloon first, an item balloon last (fifth or sixth).
    const std::set<std::string> normal = {"BalloonPink", "BalloonSky", "BalloonLemon"};
    const std::set<std::string> item = {"BalloonItemGift", "BalloonItemCloud"};
    EXPECT_TRUE(normal.count(kinds[0])) << kinds[0];
    const size_t itemAt = item.count(kinds[4]) ? 4 : 5;
    EXPECT_TRUE(item.count(kinds[itemAt])) << "no item balloon closing the first batch";
    for (size_t i = 1; i < itemAt; ++i) EXPECT_FALSE(item.count(kinds[i])) << kinds[i];
    if (itemAt + 1 < kinds.size()) {
        EXPECT_TRUE(normal.count(kinds[itemAt + 1]))
            << "the next batch starts with " << kinds[itemAt + 1];
    }
}

}  // namespace
}  // namespace wd::scenarios
