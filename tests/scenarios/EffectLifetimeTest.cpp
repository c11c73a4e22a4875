// Effects and marks through the whole game: an unlock's stars play at the list cell for their
// whole life, and the new-kind mark starts in sight and, sent away, hops and falls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

// A cat kind that asks for two keys.
const std::string kLocked = "neko_siamese_point";

/// The game with keys in hand, the how-to seen, on the collection screen in front of the
/// locked kind's lock panel.
std::string ToTheLockPanel() {
    return "wait-for StartButton 2\npress StartButton\nwait 0.2\npress CollectionButton\nwait 0.5\n"
           "press Cell" +
           kLocked + "\nwait 0.5\npress KeyButton\nwait 0.5\n";
}

GameResult PlayFromAStoreWithKeys(const GameRun& game, const std::string& script) {
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('ItemKeyNumber', 5)");
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)");
    return game.RunScript(script, {"--skip-boot", "--seed", "3"});
}

/// The top of the visible area in world units, from the game's screen-limits log line
/// "CreateScreenLimit: W, H (x1, y1, z1) - (x2, y2, z2)".
float ScreenTop(const std::string& log) {
    const size_t line = log.find("CreateScreenLimit:");
    const size_t second = log.find(") - (", line);
    const size_t comma = log.find(',', second);
    return std::stof(log.substr(comma + 1));
}

TEST(EffectLifetime, TheStarsOfAnUnlockPlayAtTheListCellForTheirWholeLife) {
    GameRun game;
    // The second key unlocks the kind; the stars last three seconds.
    GameResult run = PlayFromAStoreWithKeys(
        game, ToTheLockPanel() +
                  "print-scene\npress KeyButton\nframes 1\n"
                  "print-state\nprint-scene\nwait 2.8\nprint-scene\nwait 0.3\n"
                  "print-scene\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Collection"}));
    ASSERT_EQ(run.scenes.size(), 4u);
    // The locked kind's lock mark: of the list's lock marks, the one nearest to its cell.
    const SceneDump& before = run.scenes[0];
    const SceneNode* cell = before.Find("Cell" + kLocked);
    ASSERT_NE(cell, nullptr);
    const SceneNode* lock = nullptr;
    const auto distance = [cell](const SceneNode& n) {
        return std::hypot(n.x - cell->x, n.y - cell->y);
    };
    for (const SceneNode* mark : before.ChildrenOf("CollectionFolders/Collection"))
        if (mark->name == "CollectionLockMark" && (!lock || distance(*mark) < distance(*lock)))
            lock = mark;
    ASSERT_NE(lock, nullptr);
    for (int dump : {1, 2}) {
        SCOPED_TRACE(dump);
        const SceneNode* stars =
            run.scenes[static_cast<size_t>(dump)].Find("Collection/CollectionStarParticle");
        ASSERT_NE(stars, nullptr);
        EXPECT_NEAR(stars->x, lock->x, 0.01f);
        EXPECT_NEAR(stars->y, lock->y, 0.01f);
    }
    EXPECT_EQ(run.scenes[3].Find("Collection/CollectionStarParticle"), nullptr);
}

TEST(EffectLifetime, TheNewKindMarkStartsInSightAndSentAwayHopsAndFalls) {
    GameRun game;
    std::string script =
        ToTheLockPanel() +
        "press KeyButton\nwait 1\npress BackButton\nwait 0.5\n"
        "wait-for Balloon/*/MarkNew 5\nprint-scene\nwait 3\ntap-object Balloon/*\nframes 1\n"
        "print-scene\n";
    for (int i = 0; i < 7; ++i) script += "wait 0.25\nprint-scene\n";
    GameResult run = PlayFromAStoreWithKeys(game, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 9u);

    const SceneNode* riding = run.scenes[0].Find("Balloon/*/MarkNew");
    ASSERT_NE(riding, nullptr);
    EXPECT_LT(riding->y, ScreenTop(run.err)) << "the mark rides above the top of the screen";

    // Sent away at the burst, it rises for a while, turns and ends up below where it started.
    std::vector<float> heights;
    for (size_t i = 1; i < run.scenes.size(); ++i)
        if (const SceneNode* mark = run.scenes[i].Find("RemoveTemporary/MarkNew"))
            heights.push_back(mark->y);
    ASSERT_GE(heights.size(), 6u);
    EXPECT_GT(heights[1], heights[0]) << "no hop";
    EXPECT_LT(heights.back(), heights[0]) << "the mark never came down";
}

}  // namespace
}  // namespace wd::scenarios
