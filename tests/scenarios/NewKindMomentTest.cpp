// The "NEW" moment through the whole game: the first burst of a kind greets it over its
// creature, once per kind, and a kind met before (its count already stored) is not greeted,
// after a relaunch as well.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

/// The ids of the shipped catalogue's rows that the collection lists (a display number).
std::set<std::string> ListedKinds() {
    std::ifstream in(std::string(WD_SOURCE_DIR) + "/assets/tables/catalogue.csv");
    std::set<std::string> ids;
    std::string line;
    for (int skip = 0; skip < 2; ++skip) std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string id, version, disp;
        std::getline(row, id, ',');
        std::getline(row, version, ',');
        std::getline(row, disp, ',');
        if (!disp.empty()) ids.insert(id);
    }
    return ids;
}

/// Bursts the first balloon of the launch once it is in view, then dumps the scene twice:
/// just after the burst and after the moments' life, and the prefs.
const std::string kBurstFirstBalloon =
    "wait-for Balloon/* 10\nwait 2.5\ntap-object Balloon/*\nframes 10\nprint-scene\nwait "
    "2\nprint-scene\n"
    "print-prefs\n";

std::vector<const SceneNode*> Moments(const SceneDump& scene) {
    std::vector<const SceneNode*> moments;
    for (const SceneNode* node : scene.ChildrenOf("RemoveTemporary"))
        if (node->name == "NewKindMoment") moments.push_back(node);
    return moments;
}

/// The kinds the prefs have counted that the collection lists.
std::set<std::string> MetKinds(const GameResult& run) {
    std::set<std::string> met;
    for (const std::string& id : ListedKinds())
        if (run.prefs.count("GetCount" + id)) met.insert(id);
    return met;
}

TEST(NewKindMoment, TheFirstBurstOfEachKindIsGreetedOnceOverItsCreature) {
    GameRun game;
    GameResult run = game.RunScript(std::string(kFirstLaunchToField) + kBurstFirstBalloon,
                                    {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 2u);
    const std::vector<const SceneNode*> moments = Moments(run.scenes[0]);
    // A first launch has met nothing: every kind the balloon brought is new, greeted once.
    EXPECT_FALSE(moments.empty());
    EXPECT_EQ(moments.size(), MetKinds(run).size());
    for (const SceneNode* moment : moments) {
        // Right over a creature set free on the field, not among the residents.
        bool over = false;
        for (const char* folder : {"Neko", "OtherAnimal", "Accessory", "Item"})
            for (const SceneNode* creature :
                 run.scenes[0].ChildrenOf("Folders/" + std::string(folder))) {
                over = over || (std::abs(creature->x - moment->x) < 0.01f &&
                                moment->y > creature->y + 0.3f);
                EXPECT_NE(creature->name, "NewKindMoment");
            }
        EXPECT_TRUE(over) << "a moment at (" << moment->x << ", " << moment->y
                          << ") over no creature";
    }
    EXPECT_TRUE(Moments(run.scenes[1]).empty()) << "the moments outlived their life";
    for (const auto& [key, value] : run.prefs)
        EXPECT_EQ(value.find("NewKindMoment"), std::string::npos) << key;
}

TEST(NewKindMoment, KindsMetBeforeAreNotGreetedAgainAfterARelaunch) {
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)");
    // Every listed kind met once already, as a player's save that has seen them all.
    for (const std::string& id : ListedKinds())
        game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('GetCount" + id + "', 1)");
    GameResult run =
        game.RunScript("wait-for StartButton 2\npress StartButton\n" + kBurstFirstBalloon,
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 2u);
    EXPECT_TRUE(Moments(run.scenes[0]).empty());
    // The balloon did burst: some kind's count went on from 1.
    bool counted = false;
    for (const std::string& id : ListedKinds())
        counted = counted || run.prefs["GetCount" + id] == "2";
    EXPECT_TRUE(counted);
}

}  // namespace
}  // namespace wd::scenarios
