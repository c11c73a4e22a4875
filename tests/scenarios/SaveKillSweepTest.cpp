// Every operation of real play that writes, killed at each of its commits in turn: the game is
// run in a copy of this test program whose store kills it (SIGKILL) at the n-th commit, for n
// from 1 until a run gets through, so every state the file can be left in is met once. After
// each kill the game is launched again and must read back exactly what was committed: the
// field it shows is the records in the file, nothing is rewritten, the next slot is free, no
// key is made or lost, and a reset is whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"
#include "tests/scenarios/GameRun.h"
#include "tests/support/StoreObserver.h"

namespace wd::scenarios {
namespace {

using Prefs = std::map<std::string, std::string>;

constexpr const char* kToField = "wait-for StartButton 2\npress StartButton\nwait 0.5\n";
constexpr const char* kBurstNext = "wait-for Balloon/* 30\nwait 2\ntap-object Balloon/*\nwait 2\n";
/// Two cats of the player's own beside the default third, and the how-to answered.
constexpr const char* kTwoCats =
    "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1), "
    "('ParamNeko0', 'neko_brown_tabby,0.5,1,0,0,0'), ('ParamNeko1', 'neko_cream,0.75,1.2,0,0,0')";

/// A kind the play unlocks with keys, and the passenger that shows it in a balloon.
struct Unlock {
    const char* id = nullptr;
    int keys = 0;
    const char* passenger = nullptr;
};

struct Play {
    const char* name;
    /// SQL run on a store the game has made; nullptr: the play starts on a first launch.
    const char* seeded;
    std::string script;
    int seed;
    Unlock unlocks = {};
};

void PrintTo(const Play& play, std::ostream* os) { *os << play.name; }

std::string FullMeadow() {
    std::string sql = "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1)";
    for (int slot = 0; slot < 24; ++slot)
        sql += ", ('ParamNeko" + std::to_string(slot) + "', 'neko_orange_tabby,1,1,0,0,0')";
    return sql;
}

const std::string kFullMeadow = FullMeadow();

const Play kPlays[] = {
    // Four passengers, each taking over the oldest cat's slot.
    {"BurstIntoAFullMeadow", kFullMeadow.c_str(), std::string(kToField) + kBurstNext, 1},
    {"PaintEveryCat",
     "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1), "
     "('ParamNeko0', 'neko_brown_tabby,0.5,1,0,0,0'), ('ParamNeko1', 'neko_cream,0.75,1.2,0,0,0'), "
     "('ParamItem0', 'item_paint_can,1,1,0,0,0')",
     std::string(kToField) + "drag-object Item/PaintCan 20 0 0.2\nwait 4\n", 3},
    {"KeyItem",
     "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1), ('ItemKeyNumber', 1), "
     "('ParamItem0', 'item_key,1,1,0,0,0')",
     std::string(kToField) + "drag-object Item/Key 20 0 0.2\nwait 4\n", 3},
    // Two keys unlock the fish toy, whose balloon comes next and brings accessories.
    {"KeysUnlockAnAccessoryAndItsBalloonBringsIt",
     "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1), ('ItemKeyNumber', 3)",
     std::string(kToField) +
         "press CollectionButton\nwait 0.5\npress Cellaccessory_fish_toy\nwait 0.5\n"
         "press KeyButton\nwait 0.3\npress KeyButton\nwait 1\npress BackButton\nwait 0.5\n" +
         kBurstNext,
     3, Unlock{"accessory_fish_toy", 2, "FishToy"}},
    {"ResetYes",
     "INSERT OR REPLACE INTO prefs VALUES('HowToState', 1), ('ItemKeyNumber', 2), "
     "('ParamNeko0', 'neko_brown_tabby,0.5,1,0,0,0'), ('ParamNeko1', 'neko_cream,0.75,1.2,0,0,0'), "
     "('ParamNeko3', 'neko_calico,0.5,1,0,0,0'), ('ParamAccessory0', "
     "'accessory_cushion,1,1,0,0,0')",
     std::string(kToField) +
         "press SettingsButton\nwait 0.3\npress ResetButton\nwait 0.5\npress YesButton\nwait 1\n",
     3},
    // Seed 13: the first balloon bursts, the second asks for a video. A first launch, so the
    // how-to's answer is among the commits.
    {"FirstLaunchHowToAndAVideoWatched", nullptr,
     std::string(kFirstLaunchToField) +
         "wait-for Balloon/*/MarkVideo 13\nwait 3\ntap-object Balloon/*\nwait 0.5\n"
         "press YesButton\nwait 7.5\npress AdCloseButton\nwait 1.5\n",
     13},
    {"AVideoSkipped", kTwoCats,
     std::string(kToField) +
         "wait-for Balloon/*/MarkVideo 90\nwait 3\ntap-object Balloon/*\nwait 0.5\n"
         "press YesButton\nwait 2.5\npress AdCloseButton\nwait 0.5\npress OkButton\nwait 1\n",
     13},
    {"SettingsAndADraggedCat", kTwoCats,
     std::string(kToField) +
         "drag-object Neko/* 60 40 0.4\nwait 1\npress SettingsButton\nwait 0.3\n"
         "press MusicButton\npress EffectsButton\nwait 0.3\npress BackButton\nwait 0.5\n",
     3},
};

/// The game in this process, killed by the store at its `commit`-th commit.
int PlayKilledAt(int commit, const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    std::string error;
    const auto options = app::ParseOptions(static_cast<int>(args.size()), args.data(), error);
    if (!options) return 2;
    test::StoreObserver observer;
    observer.KillAtCommit(commit);
    return app::RunGame(*options);
}

Prefs StoredPrefs(const GameRun& game) {
    Prefs prefs;
    if (!std::filesystem::exists(game.saveDir() / "prefs.sqlite3") ||
        game.Sqlite("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == "0\n")
        return prefs;
    std::istringstream rows(game.Sqlite("SELECT key || '=' || value FROM prefs ORDER BY key"));
    for (std::string row; std::getline(rows, row);)
        prefs[row.substr(0, row.find('='))] = row.substr(row.find('=') + 1);
    return prefs;
}

bool Starts(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

int IntOf(const Prefs& prefs, const std::string& key) {
    const auto it = prefs.find(key);
    return it == prefs.end() ? 0 : std::stoi(it->second);
}

/// Keys in stock and spent on kinds, less those the key items met on the field gave, plus
/// those still waiting in a saved key item: what the player was ever given besides. No
/// operation but a reset (which takes the field's key items away) changes it.
int KeysGiven(const Prefs& prefs) {
    int keys = IntOf(prefs, "ItemKeyNumber") - IntOf(prefs, "GetCountitem_key");
    for (const auto& [key, value] : prefs) {
        if (Starts(key, "UnlockKey")) keys += std::stoi(value);
        if (Starts(key, "ParamItem") && Starts(value, "item_key,")) ++keys;
    }
    return keys;
}

Prefs CreatureRecords(const Prefs& prefs) {
    Prefs records;
    for (const auto& [key, value] : prefs)
        if (Starts(key, "Param")) records[key] = value;
    return records;
}

/// The entries `after` adds, changes or drops, a line each.
std::string Changes(const Prefs& before, const Prefs& after) {
    std::string changes;
    for (const auto& [key, value] : after) {
        const auto was = before.find(key);
        if (was == before.end() || was->second != value) changes += "\n  " + key + "=" + value;
    }
    for (const auto& [key, value] : before)
        if (!after.count(key)) changes += "\n  " + key + " (gone)";
    return changes;
}

/// What a relaunch must find in the file the kill left, and whether the field it shows is
/// made of exactly those records.
/// Whether the file holds `unlock`'s kind unlocked but never brought by a balloon.
bool UnlockedButNotBrought(const Prefs& prefs, const Unlock& unlock) {
    return unlock.id && IntOf(prefs, std::string("UnlockKey") + unlock.id) >= unlock.keys &&
           IntOf(prefs, std::string("GetCount") + unlock.id) == 0;
}

void CheckRelaunch(const GameRun& game, const Prefs& before, int keysBefore, const Unlock& unlock) {
    const Prefs stored = StoredPrefs(game);
    if (stored.empty()) return;  // killed before the first launch was committed
    SCOPED_TRACE("the file left, against the play's start:" + Changes(before, stored));
    ASSERT_EQ(game.Sqlite("PRAGMA integrity_check"), "ok\n");
    EXPECT_EQ(KeysGiven(stored), keysBefore) << "keys were made or lost";

    // A kind the keys unlocked is still owed its balloon: the first one to come.
    const bool owed = UnlockedButNotBrought(stored, unlock);
    const GameResult again = game.RunScript(
        std::string("wait 0.3\nprint-prefs\nprint-scene\n") +
            (owed ? std::string(kToField) + "wait-for Balloon/* 30\nprint-scene\n" : ""),
        {"--skip-boot", "--seed", "2", "--lang", "ja"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // A store that was already there is read as it is: a relaunch writes nothing before play.
    if (!before.empty()) {
        EXPECT_EQ(again.prefs, stored);
    }
    const Prefs records = CreatureRecords(again.prefs);
    for (const char* kind : {"Neko", "OtherAnimal", "Accessory", "Item"}) {
        const std::string prefix = std::string("Param") + kind;
        size_t saved = 0;
        for (const auto& [key, value] : records) saved += Starts(key, prefix) ? 1 : 0;
        EXPECT_EQ(again.scenes.at(0).ChildrenOf(std::string("Folders/") + kind).size(), saved)
            << kind << ": the field that came back is not the records saved";
    }
    if (owed) {
        const SceneDump& sky = again.scenes.at(1);
        const SceneNode* balloon = sky.Find("Balloon/*");
        ASSERT_NE(balloon, nullptr);
        int seats = 0;
        for (const SceneNode* rider : sky.Children(*balloon)) {
            // A passenger stands on its shadow; the balloon's own parts and marks do not.
            const auto parts = sky.Children(*rider);
            if (std::none_of(parts.begin(), parts.end(),
                             [](const SceneNode* part) { return part->name == "Shadow"; }))
                continue;
            ++seats;
            EXPECT_EQ(rider->name, unlock.passenger) << "the unlocked kind's balloon is lost";
        }
        EXPECT_GT(seats, 0);
    }
    for (const std::string& line : game.LogLines())
        EXPECT_EQ(line.find("does not read back"), std::string::npos) << line;
}

class SaveKillSweep : public ::testing::TestWithParam<Play> {};

TEST_P(SaveKillSweep, EveryCommitKilledComesBackAsCommitted) {
    const Play& play = GetParam();
    const std::vector<std::string> args = {"--skip-boot", "--seed", std::to_string(play.seed)};
    Prefs before;
    int keysBefore = 0;
    for (int commit = 1;; ++commit) {
        SCOPED_TRACE(std::string(play.name) + ", killed at commit " + std::to_string(commit));
        ASSERT_LT(commit, 40) << "the play never got through";
        GameRun game;
        if (play.seeded) {
            game.CreateStore();
            game.Sqlite(play.seeded);
        }
        if (commit == 1) {
            before = StoredPrefs(game);
            keysBefore = KeysGiven(before);
        }
        std::vector<std::string> withScript = args;
        const std::filesystem::path script = game.workDir() / "play.txt";
        std::ofstream(script, std::ios::binary) << play.script;
        withScript.push_back("--script");
        withScript.push_back(script.string());
        const GameResult run = game.RunInProcess(
            withScript, [commit](const auto& argv) { return PlayKilledAt(commit, argv); });
        CheckRelaunch(game, before, keysBefore, play.unlocks);
        if (run.exitCode != 128 + SIGKILL) {
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_GT(commit, 1) << "the play committed nothing: there was nothing to kill";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plays, SaveKillSweep, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<Play>& play) {
                             return std::string(play.param.name);
                         });

}  // namespace
}  // namespace wd::scenarios
