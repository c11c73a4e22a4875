// The "NEW" moment through the whole game: the first burst of a kind greets it over its
// creature, once per kind, and a kind met before (its count already stored) is not greeted,
// after a relaunch as well.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

/// The rows of the shipped catalogue: the ids the collection lists (a display number), and
/// the kinds every save starts with (the first cat row and the first item row).
struct ShippedKinds {
    std::set<std::string> listed;
    std::set<std::string> starting;
};
ShippedKinds ReadShippedKinds() {
    std::ifstream in(std::string(WD_SOURCE_DIR) + "/assets/tables/catalogue.csv");
    ShippedKinds kinds;
    std::set<std::string> typesSeen;
    std::string line;
    for (int skip = 0; skip < 2; ++skip) std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string id, version, disp, type;
        std::getline(row, id, ',');
        std::getline(row, version, ',');
        std::getline(row, disp, ',');
        std::getline(row, type, ',');
        if (!disp.empty()) kinds.listed.insert(id);
        if ((type == "Neko" || type == "Item") && typesSeen.insert(type).second)
            kinds.starting.insert(id);
    }
    return kinds;
}

/// Bursts the oldest balloon once it is in view, then dumps the scene and the prefs just after
/// the burst, and the scene again after the moments' life.
const std::string kBurstOldestBalloon =
    "wait-for Balloon/* 15\nwait 2.5\ntap-object Balloon/*\n"
    "frames 10\nprint-scene\nprint-prefs\nwait 2\nprint-scene\n";

std::vector<const SceneNode*> Moments(const SceneDump& scene) {
    std::vector<const SceneNode*> moments;
    for (const SceneNode* node : scene.ChildrenOf("RemoveTemporary"))
        if (node->name == "NewKindMoment") moments.push_back(node);
    return moments;
}

/// The listed kinds a prefs dump has counted, but for those the save started with: the kinds
/// a burst could greet.
std::set<std::string> MetKinds(const std::map<std::string, std::string>& prefs) {
    const ShippedKinds kinds = ReadShippedKinds();
    std::set<std::string> met;
    for (const std::string& id : kinds.listed)
        if (prefs.count("GetCount" + id) && !kinds.starting.count(id)) met.insert(id);
    return met;
}

/// Every catch counted so far, of every row.
int Catches(const std::map<std::string, std::string>& prefs) {
    int sum = 0;
    for (const auto& [key, value] : prefs)
        if (key.rfind("GetCount", 0) == 0) sum += std::stoi(value);
    return sum;
}

/// Each moment sits right over a creature set free on the field, and none is a resident.
void ExpectOverCreatures(const SceneDump& scene) {
    for (const SceneNode* moment : Moments(scene)) {
        bool over = false;
        for (const char* folder : {"Neko", "OtherAnimal", "Accessory", "Item"})
            for (const SceneNode* creature : scene.ChildrenOf("Folders/" + std::string(folder))) {
                over = over || (std::abs(creature->x - moment->x) < 0.01f &&
                                moment->y > creature->y + 0.3f);
                EXPECT_NE(creature->name, "NewKindMoment");
            }
        EXPECT_TRUE(over) << "a moment at (" << moment->x << ", " << moment->y
                          << ") over no creature";
    }
}

TEST(NewKindMoment, EachKindIsGreetedOverItsCreatureAtItsFirstBurstOnly) {
    GameRun game;
    GameResult run =
        game.RunScript(std::string(kFirstLaunchToField) + kBurstOldestBalloon + kBurstOldestBalloon,
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 4u);
    ASSERT_EQ(run.prefDumps.size(), 2u);
    const std::set<std::string> metFirst = MetKinds(run.prefDumps[0]);
    const std::set<std::string> metAfter = MetKinds(run.prefDumps[1]);
    ASSERT_GT(Catches(run.prefDumps[1]), Catches(run.prefDumps[0]))
        << "the second balloon never burst";
    // A first launch has met only the kinds it starts with: every other kind the first balloon
    // brought is new, greeted once however many of it rode.
    EXPECT_FALSE(metFirst.empty());
    EXPECT_EQ(Moments(run.scenes[0]).size(), metFirst.size());
    // The second balloon greets only the kinds it brings for the first time.
    size_t newlyMet = 0;
    for (const std::string& id : metAfter) newlyMet += metFirst.count(id) == 0;
    EXPECT_EQ(Moments(run.scenes[2]).size(), newlyMet);
    for (size_t dump : {0u, 2u}) ExpectOverCreatures(run.scenes[dump]);
    for (size_t dump : {1u, 3u})
        EXPECT_TRUE(Moments(run.scenes[dump]).empty()) << "outlived its life";
    for (const auto& [key, value] : run.prefs)
        EXPECT_EQ(value.find("NewKindMoment"), std::string::npos) << key;
}

TEST(NewKindMoment, KindsMetBeforeAreNotGreetedAgainAfterARelaunch) {
    GameRun game;
    game.CreateStore();
    // Every listed kind met once already, as the save of a player who has seen them all.
    std::string seed = "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)";
    for (const std::string& id : ReadShippedKinds().listed) seed += ", ('GetCount" + id + "', 1)";
    game.Sqlite(seed);
    GameResult run =
        game.RunScript("wait-for StartButton 2\npress StartButton\n" + kBurstOldestBalloon,
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 2u);
    ASSERT_GT(Catches(run.prefs), static_cast<int>(ReadShippedKinds().listed.size()))
        << "the balloon never burst";
    EXPECT_TRUE(Moments(run.scenes[0]).empty());
}

}  // namespace
}  // namespace wd::scenarios
