// A key found: it flies off to the book button, whose badge counts the keys held, and a "+1"
// shows beside the button.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

bool Listed(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
}

TEST(KeyFeedback, AKeyFliesToTheBookButtonAndItsBadgeCountsIt) {
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('ParamItem0', 'item_key,1,1,0,0,0')");
    const std::string shot = (game.workDir() / "key.png").string();
    const GameResult run =
        game.RunScript(std::string(kFirstLaunchToField) +
                           "wait 0.5\nprint-scene\ndrag-object Item/Key 10 0 0.1\nwait 0.4\n"
                           "print-scene\nscreenshot " +
                           shot + "\nprint-text\nwait 2\nprint-scene\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.scenes.size(), 3u);
    const SceneNode* before = run.scenes[0].Find("Folders/Item/Key");
    ASSERT_NE(before, nullptr) << "the saved key was not restored";
    // Before any key, the book button shows no badge.
    EXPECT_EQ(run.scenes[0].Find("CollectionButton/KeyBadge"), nullptr);
    // On its way to the top-left corner, where the book button is.
    const SceneNode* flying = run.scenes[1].Find("Key");
    ASSERT_NE(flying, nullptr);
    EXPECT_GT(flying->y, before->y + 0.5f);
    EXPECT_LT(flying->x, before->x);
    EXPECT_NE(run.scenes[1].Find("CollectionButton/KeyBadge"), nullptr);
    EXPECT_NE(run.scenes[1].Find("CollectionButton/KeyGain"), nullptr);
    EXPECT_TRUE(Listed(run.out, "CollectionButton/KeyBadge/Count fits \"1\"")) << run.out;
    EXPECT_TRUE(Listed(run.out, "CollectionButton/KeyGain fits \"+1\"")) << run.out;
    // The "+1" has faded; the badge stays.
    EXPECT_EQ(run.scenes[2].Find("CollectionButton/KeyGain"), nullptr);
    EXPECT_NE(run.scenes[2].Find("CollectionButton/KeyBadge"), nullptr);
}

// Keys pile up once every kind is unlocked: the badge says "99+", as the collection does,
// rather than a number its round cannot hold.
TEST(KeyFeedback, TheBadgeCountsToNinetyNineAndThenSaysMore) {
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('ItemKeyNumber', 100000), ('HowToState', 1)");
    // The texts are laid out only where the run draws: a picture makes it draw.
    const std::string shot = (game.workDir() / "badge.png").string();
    const GameResult run =
        game.RunScript("wait-for StartButton 2\npress StartButton\nwait 0.5\nscreenshot " + shot +
                           "\nprint-text\n",
                       {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Its one line of print-text: "... fits", or "... shrunk" (set smaller to fit), never
    // "... overflows".
    const size_t at = run.out.find("CollectionButton/KeyBadge/Count ");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_TRUE(line.ends_with(" fits \"99+\"") || line.ends_with(" shrunk \"99+\"")) << line;
}

}  // namespace
}  // namespace wd::scenarios
