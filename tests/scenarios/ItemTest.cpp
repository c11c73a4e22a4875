// Items at work: a key item adds a key, a paint item turns every cat into its reference kind.
#include <gtest/gtest.h>

#include <set>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

std::string KindOf(const std::string& record) { return record.substr(0, record.find(',')); }
std::string SizeAndSpeedOf(const std::string& record) { return record.substr(record.find(',')); }

std::map<std::string, std::string> CatRecords(const std::map<std::string, std::string>& prefs) {
    std::map<std::string, std::string> cats;
    for (const auto& [key, value] : prefs)
        if (key.rfind("ParamNeko", 0) == 0) cats[key] = value;
    return cats;
}

/// Waits for the first item balloon carrying `item` (the fifth launch, 42 s into the field),
/// lets it drift to the middle of the screen, clear of the corner buttons, and taps it.
std::string BurstItemBalloon(const std::string& item) {
    return std::string(kFirstLaunchToField) + "print-prefs\nwait-for Balloon/*/" + item +
           " 45\nwait 3\ntap-object Balloon/*/" + item +
           "\nwait 0.2\nprint-scene\nwait 3\nprint-scene\nprint-prefs\n";
}

// Seed 4 brings a Key in the first item balloon.
TEST(Item, AKeyFromABalloonAddsOneKey) {
    GameRun game;
    GameResult run = game.RunScript(BurstItemBalloon("Key"), {"--skip-boot", "--seed", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n(the seed no longer brings a key balloon first?)";
    EXPECT_EQ(run.prefs["ItemKeyNumber"], "1");
    EXPECT_EQ(run.prefs["GetCountitem_key"], "1");
    // The key leaves the balloon for the item folder and is gone once it has given its key.
    ASSERT_EQ(run.scenes.size(), 2u);
    EXPECT_NE(run.scenes[0].Find("Folders/Item/Key"), nullptr);
    EXPECT_EQ(run.scenes[1].Find("Folders/Item/Key"), nullptr);
    EXPECT_EQ(run.scenes[1].Find("Balloon/*"), nullptr);
    for (const auto& [key, value] : run.prefs)
        EXPECT_NE(value.rfind("item_key,", 0), 0u) << key << " kept the key";
}

TEST(Item, ASavedKeyLetGoAddsOneKeyAndDoesNotComeBack) {
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('ParamItem0', 'item_key,1,1,0,0,0')");
    GameResult run =
        game.RunScript("wait 1\nprint-scene\ndrag-object Item/* 20 0 0.2\nwait 3\nprint-prefs\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 1u);
    EXPECT_NE(run.scenes[0].Find("Folders/Item/Key"), nullptr) << "the saved key was not restored";
    EXPECT_EQ(run.prefs["ItemKeyNumber"], "1");
    EXPECT_EQ(run.prefs.count("ParamItem0"), 0u);

    GameResult next = game.RunScript("wait 0.5\nprint-scene\n", {"--skip-boot"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_TRUE(next.scenes.at(0).ChildrenOf("Folders/Item").empty());
}

// Seed 3 brings a PaintCan in the first item balloon, whose reference kind is not the
// default cat's.
TEST(Item, PaintTurnsEveryCatIntoTheItemsReferenceKind) {
    GameRun game;
    GameResult run = game.RunScript(BurstItemBalloon("PaintCan"), {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err << "\n(the seed no longer brings a paint balloon first?)";
    EXPECT_EQ(run.prefs["GetCountitem_paint_can"], "1");

    ASSERT_EQ(run.prefDumps.size(), 2u);
    const auto before = CatRecords(run.prefDumps[0]);
    const auto painted = CatRecords(run.prefs);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(painted.size(), 3u);
    std::set<std::string> kinds;
    for (const auto& [key, record] : painted) {
        kinds.insert(KindOf(record));
        // Only the kind changes: each cat keeps its size and speed.
        EXPECT_EQ(SizeAndSpeedOf(record), SizeAndSpeedOf(before.at(key))) << key;
    }
    ASSERT_EQ(kinds.size(), 1u) << "the cats were painted into different kinds";
    EXPECT_NE(*kinds.begin(), "neko_orange_tabby")
        << "no cat changed kind (or the paint refers to the default cat)";
    EXPECT_EQ(kinds.begin()->rfind("neko_", 0), 0u) << *kinds.begin();

    // The painted cats come back as they were saved.
    GameResult next = game.RunScript("wait 0.5\nprint-scene\nprint-prefs\n", {"--skip-boot"});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.scenes.at(0).ChildrenOf("Folders/Neko").size(), 3u);
    EXPECT_EQ(CatRecords(next.prefs), painted);
}

// The paint's run holds still while the collection hides the field: the meadow is saved
// painted whole all the same, as a game closed there comes back.
TEST(Item, APaintLeftForTheCollectionAtOnceIsSavedWhole) {
    GameRun game;
    game.CreateStore();
    std::string seed =
        "DELETE FROM prefs WHERE key LIKE 'Param%'; INSERT OR REPLACE INTO prefs "
        "VALUES('HowToState', 1), ('ParamItem0', 'item_paint_can,1,1,0,0,0')";
    for (int slot = 0; slot < 6; ++slot)
        seed += ", ('ParamNeko" + std::to_string(slot) + "', 'neko_brown_tabby,0.5,1,0,0,0')";
    game.Sqlite(seed);
    GameResult run = game.RunScript(
        "wait-for StartButton 2\npress StartButton\nwait 0.5\ndrag-object Item/PaintCan 20 0 "
        "0.2\nwait 0.3\npress CollectionButton\nwait 2\nprint-state\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, std::vector<std::string>{"Collection"});
    const auto cats = CatRecords(run.prefs);
    EXPECT_EQ(cats.size(), 6u);
    for (const auto& [key, record] : cats) EXPECT_EQ(KindOf(record), "neko_orange_tabby") << key;
    EXPECT_EQ(run.prefs.count("ParamItem0"), 0u);
}

}  // namespace
}  // namespace wd::scenarios
