// The collection screen: keys spent on a locked kind that the next balloon then brings, and
// the detail and lock panels in both languages.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/Picture.h"

namespace wd::scenarios {
namespace {

/// A column of a catalogue row, read from the shipped table.
std::string CatalogueField(const std::string& id, size_t column) {
    std::ifstream in(std::string(WD_SOURCE_DIR) + "/assets/tables/catalogue.csv");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(id + ",", 0) != 0) continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string f; std::getline(row, f, ',');) fields.push_back(f);
        return column < fields.size() ? fields[column] : "";
    }
    return "";
}

constexpr size_t kRequiredKeyColumn = 15;
// A cat kind that asks for two keys.
const std::string kLocked = "neko_siamese_point";

TEST(Collection, KeysSpentUnlockAKindAndTheNextBalloonBringsItInEverySeat) {
    ASSERT_EQ(CatalogueField(kLocked, kRequiredKeyColumn), "2");
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('ItemKeyNumber', 5)");
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)");
    GameResult run = game.RunScript(
        "wait-for StartButton 2\npress StartButton\nwait 0.2\npress CollectionButton\nwait 0.5\n"
        "press Cell" +
            kLocked +
            "\nwait 0.5\nprint-state\n"
            "press KeyButton\nwait 0.5\nprint-state\nprint-prefs\n"
            "press KeyButton\nwait 1\nprint-state\nprint-prefs\n"
            "press BackButton\nwait 0.5\nprint-state\n"
            "wait-for Balloon/* 5\nprint-scene\nwait 3\ntap-object Balloon/*\nwait "
            "1\nprint-prefs\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The lock panel stays open until the last key asked for is spent.
    EXPECT_EQ(run.states, (std::vector<std::string>{"Detail", "Detail", "Collection", "Game"}));
    ASSERT_EQ(run.prefDumps.size(), 3u);
    EXPECT_EQ(run.prefDumps[0]["UnlockKey" + kLocked], "1");
    EXPECT_EQ(run.prefDumps[0]["ItemKeyNumber"], "4");
    EXPECT_EQ(run.prefDumps[1]["UnlockKey" + kLocked], "2");
    EXPECT_EQ(run.prefDumps[1]["ItemKeyNumber"], "3");

    // Every passenger of the next balloon is of the unlocked kind, and saved as such.
    const SceneNode* balloon = run.scenes.at(0).Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    int seats = 0;
    for (const SceneNode* child : run.scenes[0].Children(*balloon)) seats += child->name == "Neko";
    ASSERT_GE(seats, 1);
    for (int slot = 3; slot < 3 + seats; ++slot) {
        const std::string record = run.prefs["ParamNeko" + std::to_string(slot)];
        EXPECT_EQ(record.rfind(kLocked + ",", 0), 0u) << "slot " << slot << ": " << record;
    }
    EXPECT_EQ(run.prefs["GetCount" + kLocked], std::to_string(seats));
}

struct Panels {
    Picture list, detail, lock;
};

Panels ShootPanels(const GameRun& game, const std::string& lang) {
    const std::filesystem::path dir = game.workDir();
    const std::string list = (dir / ("list_" + lang + ".png")).string();
    const std::string detail = (dir / ("detail_" + lang + ".png")).string();
    const std::string lock = (dir / ("lock_" + lang + ".png")).string();
    // The background around a panel closes it: tapped near the bottom edge, below the card.
    GameResult run = game.RunScript(
        "wait-for StartButton 2\npress StartButton\nwait 0.2\npress CollectionButton\n"
        "wait 0.5\nscreenshot " +
            list +
            "\n"
            "press Cellneko_orange_tabby\nwait 1\nprint-state\nscreenshot " +
            detail +
            "\n"
            "tap 135 30\nwait 1\nprint-state\n"
            "press Cell" +
            kLocked + "\nwait 1\nprint-state\nscreenshot " + lock + "\n",
        {"--skip-boot", "--seed", "3", "--lang", lang});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Detail", "Collection", "Detail"})) << lang;
    return {Picture::Load(list), Picture::Load(detail), Picture::Load(lock)};
}

TEST(Collection, DetailAndLockPanelsInJapaneseAndEnglish) {
    GameRun game;
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)");
    Panels ja = ShootPanels(game, "ja");
    Panels en = ShootPanels(game, "en");
    for (const Panels* p : {&ja, &en})
        for (const Picture* shot : {&p->list, &p->detail, &p->lock}) {
            ASSERT_EQ(shot->width(), 270);
            ASSERT_EQ(shot->height(), 480);
        }
    // Rows from the top of the pictures: the card covers the middle of the list, its texts
    // sit in its lower half.
    auto brightness = [](Rgb c) { return c.r + c.g + c.b; };
    for (const Panels* p : {&ja, &en}) {
        for (const Picture* panel : {&p->detail, &p->lock}) {
            // The screen behind an open panel is dimmed; the card itself is light.
            for (auto [x, y] : {std::pair{135, 20}, std::pair{10, 470}})
                EXPECT_LT(brightness(panel->At(x, y)), brightness(p->list.At(x, y)) - 100)
                    << x << "," << y;
            EXPECT_GT(brightness(panel->At(40, 200)), 3 * 230) << "no card";
        }
        EXPECT_GT(p->lock.DifferingShare(p->detail, 40, 100, 230, 380), 0.05)
            << "the lock shows the detail";
    }
    EXPECT_GT(ja.detail.DifferingShare(en.detail, 40, 240, 230, 360), 0.01)
        << "the detail texts do not follow the language";
    EXPECT_GT(ja.lock.DifferingShare(en.lock, 40, 240, 230, 290), 0.01)
        << "the lock texts do not follow the language";
    // The header's title is localised as well.
    EXPECT_GT(ja.list.DifferingShare(en.list, 60, 5, 210, 45), 0.01);
}

TEST(Collection, ItsPanelsHaveAVisibleWayOut) {
    GameRun game;
    const GameResult run = game.RunScript(
        std::string(kFirstLaunchToField) +
            "press CollectionButton\nwait 0.5\npress Cellneko_orange_tabby\nwait 0.5\n"
            "print-state\npress CloseButton\nwait 0.5\nprint-state\npress BackButton\n"
            "wait 0.5\nprint-state\n",
        {"--skip-boot", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states, (std::vector<std::string>{"Detail", "Collection", "Game"}));
}

}  // namespace
}  // namespace wd::scenarios
