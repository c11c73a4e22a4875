// The save ring keeps every live record: a balloon's passenger takes a free slot while the
// folder has room, only a full folder gives up its oldest, and effects never push a saved
// creature out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/Roster.h"
#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

std::map<std::string, std::string> ItemRecords(const std::map<std::string, std::string>& prefs) {
    std::map<std::string, std::string> items;
    for (const auto& [key, value] : prefs)
        if (key.rfind("ParamItem", 0) == 0) items[key] = value;
    return items;
}

bool IsItem(const std::string& name) {
    return std::find(content::roster::kItemTemplates.begin(), content::roster::kItemTemplates.end(),
                     name) != content::roster::kItemTemplates.end();
}

/// The item that the next item balloon after `script` carries, found by playing the script
/// again on a save of its own and watching the sky for two minutes; "" when none comes.
std::string NextItemBalloon(const std::string& script, const std::vector<std::string>& args) {
    std::string watch = script;
    for (int i = 0; i < 60; ++i) watch += "wait 2\nprint-scene\n";
    GameRun probe;
    const GameResult run = probe.RunScript(watch, args);
    for (const SceneDump& scene : run.scenes)
        for (const SceneNode* balloon : scene.ChildrenOf("Folders/Balloon"))
            for (const SceneNode* rider : scene.Children(*balloon))
                if (IsItem(rider->name)) return rider->name;
    return "";
}

/// Waits (at most `seconds`) for a balloon carrying `item`, lets it drift into view and
/// bursts it.
std::string BurstBalloonWith(const std::string& item, int seconds = 130) {
    return "wait-for Balloon/*/" + item + " " + std::to_string(seconds) +
           "\nwait 3\ntap-object Balloon/*/" + item + "\nwait 6\n";
}

TEST(SaveRing, TheStartingItemOutlivesTenItemBalloonsAndARelaunch) {
    const std::vector<std::string> args = {"--skip-boot", "--seed", "5"};
    std::string script = kFirstLaunchToField;
    for (int balloon = 0; balloon < 10; ++balloon) {
        const std::string item = NextItemBalloon(script, args);
        ASSERT_FALSE(item.empty()) << "no item balloon came after " << balloon;
        script += BurstBalloonWith(item);
    }
    GameRun game;
    GameResult run = game.RunScript(script + "print-prefs\n", args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int met = 0;
    for (const auto& [key, value] : run.prefs)
        if (key.rfind("GetCountitem_", 0) == 0) met += std::stoi(value);
    EXPECT_EQ(met, 10);
    const auto items = ItemRecords(run.prefs);
    ASSERT_EQ(items.size(), 1u) << "the starting item's record is gone";
    EXPECT_EQ(items.begin()->second, "item_bubble,1,1,0,0,0");

    GameResult next = game.RunScript("wait 0.5\nprint-scene\n", {"--skip-boot"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const auto back = next.scenes.at(0).ChildrenOf("Folders/Item");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->name, "Bubble");
}

TEST(SaveRing, APaintCanInAFullItemFolderReplacesOnlyTheOldestItem) {
    GameRun game;
    game.CreateStore();
    game.Sqlite(
        "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1), ('ParamItem0', "
        "'item_key,1,1,0,0,0'), "
        "('ParamItem1', 'item_letter,1,1,0,0,0'), ('ParamItem2', 'item_star_candy,1,1,0,0,0'), "
        "('ParamItem3', 'item_bubble,1,1,0,0,0')");
    const std::string toField = "wait-for StartButton 2\npress StartButton\nwait 0.5\n";
    GameResult run = game.RunScript(toField + "print-scene\n" + BurstBalloonWith("PaintCan", 900) +
                                        "print-scene\nprint-prefs\n",
                                    {"--skip-boot", "--seed", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n(the seed no longer brings a paint can?)";
    ASSERT_EQ(run.scenes.size(), 2u);
    const auto before = run.scenes[0].ChildrenOf("Folders/Item");
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(run.prefs["GetCountitem_paint_can"], "1");

    // The can took the oldest item's slot and gave it up when it went to work; the splash it
    // left beside the others pushed nobody out.
    std::set<std::string> kept;
    for (const auto& [key, record] : ItemRecords(run.prefs))
        kept.insert(record.substr(0, record.find(',')));
    EXPECT_EQ(kept.size(), 3u);
    std::set<std::string> left;
    for (const SceneNode* item : run.scenes[1].ChildrenOf("Folders/Item"))
        if (IsItem(item->name) && item->name != "PaintCan") left.insert(item->name);
    EXPECT_EQ(left.size(), 3u);
    for (const SceneNode* item : before)
        EXPECT_EQ(left.count(item->name), item == before[0] ? 0u : 1u) << item->name;

    GameResult next = game.RunScript("wait 0.5\nprint-scene\n", {"--skip-boot"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    std::set<std::string> back;
    for (const SceneNode* item : next.scenes.at(0).ChildrenOf("Folders/Item"))
        back.insert(item->name);
    EXPECT_EQ(back, left);
}

// A paint can back from the save carries no reference kind of its own: the cats it paints
// take the cat kind of its pattern, in their records too, so the next launch shows them the
// way the paint left them.
TEST(SaveRing, ASavedPaintCanRepaintsTheCatsRecordsToo) {
    GameRun game;
    game.CreateStore();
    game.Sqlite(
        "DELETE FROM prefs WHERE key LIKE 'Param%'; INSERT OR REPLACE INTO prefs "
        "VALUES('HowToState', 1), "
        "('ParamNeko0', 'neko_brown_tabby,0.5,1,0,0,0'), ('ParamNeko1', "
        "'neko_brown_tabby,0.75,1.2,0,0,0'), "
        "('ParamItem0', 'item_paint_can,1,1,0,0,0')");
    GameResult run = game.RunScript(
        "wait-for StartButton 2\npress StartButton\nwait 0.5\ndrag-object Item/PaintCan 20 0 "
        "0.2\nwait 4\nprint-prefs\n",
        {"--skip-boot", "--seed", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.prefs["ParamNeko0"], "neko_orange_tabby,0.5,1,0,0,0");
    EXPECT_EQ(run.prefs["ParamNeko1"], "neko_orange_tabby,0.75,1.2,0,0,0");
    EXPECT_EQ(run.prefs.count("ParamItem0"), 0u);
}

}  // namespace
}  // namespace wd::scenarios
