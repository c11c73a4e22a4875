// The collection screen: keys spent on a locked kind that the next balloon then brings, and
// the detail and lock panels in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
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

/// A box of a print-drawn listing, in screen pixels with the origin bottom-left.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The box print-drawn gave the object whose path ends in `name`, from the last listing.
std::optional<Box> DrawnBox(const std::string& out, const std::string& name) {
    std::optional<Box> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string path, kind;
        Box b;
        if (!(fields >> path >> kind >> b.x0 >> b.y0 >> b.x1 >> b.y1)) continue;
        if (path.size() >= name.size() + 1 &&
            path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
            found = b;
    }
    return found;
}

// A cat kind that asks for one key, whose cell lies under the lock panel's key button on a
// 540 x 960 screen.
const std::string kOneKey = "neko_stripes";
const std::vector<std::string> kSmallPhone = {"--skip-boot", "--seed", "3", "--screen", "540x960"};
const std::string kToTheList =
    "wait-for StartButton 2\npress StartButton\nwait 0.2\npress CollectionButton\nwait 0.8\n";

/// A store with `keys` keys and the how-to seen.
void SeedKeys(const GameRun& game, int keys) {
    game.CreateStore();
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('ItemKeyNumber', " + std::to_string(keys) +
                ")");
    game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)");
}

std::string ScriptPoint(float x, float y) {
    return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
}

/// Where the cell of kOneKey and the key button of a lock panel overlap, and where the
/// top-left cell (a free kind) shows the shade of its detail panel, as script coordinates.
struct TapPoints {
    std::string underTheKeyButton, onTheShade;
};

TapPoints FindTapPoints() {
    GameRun game;
    SeedKeys(game, 3);
    const GameResult layout = game.RunScript(
        kToTheList + "print-drawn\npress Cell" + kOneKey + "\nwait 0.8\nprint-drawn\n",
        kSmallPhone);
    EXPECT_EQ(layout.exitCode, 0) << layout.err;
    const std::optional<Box> cell = DrawnBox(layout.out, "Cell" + kOneKey);
    const std::optional<Box> key = DrawnBox(layout.out, "KeyButton");
    const std::optional<Box> free = DrawnBox(layout.out, "Cellneko_orange_tabby");
    if (!cell || !key || !free) {
        ADD_FAILURE() << layout.out;
        return {};
    }
    const Box both{std::max(cell->x0, key->x0), std::max(cell->y0, key->y0),
                   std::min(cell->x1, key->x1), std::min(cell->y1, key->y1)};
    EXPECT_TRUE(both.x0 < both.x1 && both.y0 < both.y1) << "the layout changed: pick another cell";
    return {ScriptPoint((both.x0 + both.x1) / 2, (both.y0 + both.y1) / 2),
            ScriptPoint(free->x0 + 10, free->y1 - 10)};
}

TEST(Collection, ADoubleTapOnACellOpensItsPanelAndTheSecondTapSpendsNothingAndClosesNothing) {
    ASSERT_EQ(CatalogueField(kOneKey, kRequiredKeyColumn), "1");
    const TapPoints points = FindTapPoints();
    ASSERT_FALSE(points.underTheKeyButton.empty());
    for (const std::string& at : {points.underTheKeyButton, points.onTheShade}) {
        SCOPED_TRACE(at);
        GameRun game;
        SeedKeys(game, 3);
        const GameResult run = game.RunScript(kToTheList + "tap " + at + "\nframes 4\ntap " + at +
                                                  "\nwait 0.3\nprint-state\nprint-prefs\n",
                                              kSmallPhone);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.states, (std::vector<std::string>{"Detail"}));
        EXPECT_EQ(run.prefs.at("ItemKeyNumber"), "3");
        EXPECT_EQ(run.prefs.count("UnlockKey" + kOneKey), 0u);
    }
}

TEST(Collection, TappingTheKeyButtonOnPastTheUnlockSpendsNothingOnTheKindUnderIt) {
    ASSERT_EQ(CatalogueField(kLocked, kRequiredKeyColumn), "2");
    const TapPoints points = FindTapPoints();
    ASSERT_FALSE(points.underTheKeyButton.empty());
    GameRun game;
    SeedKeys(game, 5);
    // Quick taps on the key button of a kind that needs two keys, a fifth of a second apart:
    // the panel closes with stars at the second, and the three after it land on the list
    // where the button was, over the cell of another locked kind.
    std::string taps;
    for (int i = 0; i < 5; ++i) taps += "tap " + points.underTheKeyButton + "\nwait 0.17\n";
    const GameResult run = game.RunScript(
        kToTheList + "press Cell" + kLocked + "\nwait 0.6\n" + taps + "wait 0.3\nprint-prefs\n",
        kSmallPhone);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.prefs.at("UnlockKey" + kLocked), "2");
    EXPECT_EQ(run.prefs.at("ItemKeyNumber"), "3");
    EXPECT_EQ(run.prefs.count("UnlockKey" + kOneKey), 0u);
}

}  // namespace
}  // namespace wd::scenarios
