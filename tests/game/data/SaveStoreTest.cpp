/*
 * Runs the start-up and save code against a real preference store in a temp folder, then checks
 * the stored keys by name. Each fixture test opens a PlayFieldWorld on the folder, lets Launch
 * start the scene, and reads results through prefs(), the recorded log lines or the analytics
 * events. Tests about a later launch close one world and open another on the same folder, so the
 * stored preferences are what carries over. The last test covers the tick arithmetic and date text
 * that the first-launch time relies on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/data/CSVCell.h"
#include "game/data/ClockTicks.h"
#include "game/data/ParamString.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using test::FolderType;
using test::PlayFieldWorld;

// Looks for a prefix, since rfind with position 0 can match only at the start of the line. Returns
// the first such line, or an empty string when the log has none, so a check that looks for text in
// it then fails.
std::string StartupLine(const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        if (l.rfind("DataVersion:", 0) == 0) return l;
    return {};
}

class SaveStoreTest : public ::testing::Test {
protected:
    // The returned reference points into the scene of w, so it must not be used after that world
    // is gone.
    MySaveData& Launch(PlayFieldWorld& w) {
        return *w.Start(test::SmallCatalogue(), test::SavingFolders()).saveData;
    }
    // Worlds are locals of the test body and the folder belongs to the fixture, so the folder
    // outlives each world opened on it. GoogleTest builds a new fixture per test, which keeps one
    // test's save out of the next.
    test::TempFolder dir;
};

TEST_F(SaveStoreTest, FirstLaunchStoresTheDefaultsOnceAndTheSecondChangesNothing) {
    std::vector<std::string> firstPrefs;
    {
        // The inner block ends this world before the second one opens the same folder, so the
        // second reads what was really stored.
        PlayFieldWorld w(dir.Path());
        // Taken before the launch: the stored time has to lie between this reading and one taken
        // afterwards, which needs no fake clock.
        const std::int64_t before = ClockTicks::NowLocal();
        MySaveData& save = Launch(w);
        auto& p = w.prefs();
        EXPECT_EQ(p.GetInt("DataVersion"), 1);
        const auto first = ClockTicks::Parse(p.GetString("FirstLaunchDate"));
        ASSERT_TRUE(first);
        EXPECT_GE(*first, before);
        EXPECT_LE(*first, ClockTicks::NowLocal());
        EXPECT_EQ(save.firstLaunchTime(), *first);
        // Size and speed may each take one of two values, so the record is parsed and its fields
        // compared instead of matching one fixed text.
        for (int slot = 0; slot < 3; ++slot) {
            ParamString ps;
            ASSERT_TRUE(ps.String2Param(p.GetString("ParamNeko" + std::to_string(slot)),
                                        *save.controlSequence->csvData));
            EXPECT_EQ(ps.csvCell->id, "N");
            EXPECT_TRUE(ps.size == 0.5f || ps.size == 0.75f);
            EXPECT_TRUE(ps.speed == 1.0f || ps.speed == 1.2f);
        }
        EXPECT_FALSE(p.HasKey("ParamNeko3"));
        // The number is the slot where the search for the next save begins: after defaults in
        // slots 0, 1 and 2 it stands at 3.
        EXPECT_EQ(p.GetInt("CurrentNumberNeko"), 3);
        EXPECT_EQ(p.GetString("ParamItem0"), "I1,1,1,0,0,0");
        EXPECT_EQ(p.GetInt("CurrentNumberItem"), 1);
        const std::string line = StartupLine(w.lines);
        // The number in brackets is the raw tick count and the date is its formatted form; zero
        // ticks read as the first day of year 1.
        EXPECT_NE(line.find("PastDate:0001/01/01 00:00:00(0)"), std::string::npos) << line;
        EXPECT_EQ(line.rfind("DataVersion:1, FirstLaunchDate:", 0), 0u) << line;
        firstPrefs = p.DumpLines();
    }
    PlayFieldWorld second(dir.Path());
    Launch(second);
    // Equal dumps mean the second launch neither wrote the defaults again nor moved the
    // first-launch time.
    EXPECT_EQ(second.prefs().DumpLines(), firstPrefs);
    EXPECT_EQ(StartupLine(second.lines).find("PastDate:0001/01/01 00:00:00(0)"), std::string::npos);
}

TEST_F(SaveStoreTest, AHigherDataVersionStartsAfreshAndAnUnreadableFirstLaunchKeepsTheSave) {
    {
        PlayFieldWorld w(dir.Path());
        Launch(w);
        // A key count other than the default 0 shows later whether the save was kept or wiped.
        w.prefs().SetInt("ItemKeyNumber", 4);
        w.prefs().SetString("FirstLaunchDate", "yesterday");
    }
    {
        PlayFieldWorld w(dir.Path());
        MySaveData& save = Launch(w);
        EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 4);
        EXPECT_TRUE(w.prefs().HasKey("ParamNeko0"));
        EXPECT_TRUE(ClockTicks::Parse(w.prefs().GetString("FirstLaunchDate")));
        // The unreadable text has been replaced by a new time, and the value in memory is the same
        // as the stored one.
        EXPECT_EQ(std::to_string(save.firstLaunchTime()), w.prefs().GetString("FirstLaunchDate"));
        bool logged = false;
        for (const auto& l : w.lines) logged |= l.find("\"yesterday\"") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    PlayFieldWorld w(dir.Path());
    // The final 0 leaves the first frame unrun, so nowVersion can be raised to 2 before the
    // start-up compares it with the stored 1.
    auto& hub = w.Start(test::SmallCatalogue(), test::SavingFolders(), true, 0);
    hub.saveData->nowVersion = 2;
    w.engine.RunFixedFrame();
    EXPECT_EQ(w.prefs().GetInt("DataVersion"), 2);
    // The 4 keys are gone and three default records are back, so the higher version cleared the
    // store and wrote the defaults again.
    EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 0);
    EXPECT_EQ(w.prefs().GetInt("CurrentNumberNeko"), 3);
}

// The Neko folder has five slots here and the launch fills 0 to 2. Three more saves go to 3, 4
// and, with the ring full, over slot 0.
TEST_F(SaveStoreTest, TheRingOfSlotsWrapsAndLoadGameDataShowsEmptySlots) {
    PlayFieldWorld w(dir.Path());
    MySaveData& save = Launch(w);
    auto& p = w.prefs();
    const auto& csv = *save.controlSequence->csvData;
    ParamString ps;
    ps.CSV2Param(*csv.dataForDic.Find("N"));
    ps.size = 0.5f;
    save.SaveNekoData(ps);  // slot 3
    EXPECT_EQ(ps.saveIndex, 3);
    // saveIndex is set by the save and does not choose the slot: ps comes in holding 3 and is
    // still written to slot 4.
    save.SaveNekoData(ps);  // slot 4
    save.SaveNekoData(ps);  // the sixth: slot 0 again
    EXPECT_EQ(ps.saveIndex, 0);
    EXPECT_EQ(p.GetInt("CurrentNumberNeko"), 1);
    EXPECT_EQ(p.GetString("ParamNeko0"), "N,0.5,1,0,0,0");

    // Deleting goes by saveIndex, so setting it by hand picks the slot to empty.
    ps.saveIndex = 1;
    save.DeleteNekoData(ps);
    ps.saveIndex = 3;
    save.DeleteNekoData(ps);
    save.DeleteNekoData(ps);  // nothing there any more
    const auto texts = save.LoadGameData(FolderType::Neko);
    ASSERT_TRUE(texts);
    // Fatal on a wrong size because the next lines index into the list. Deleted slots stay in it
    // as empty texts, so an index is still a slot number.
    ASSERT_EQ(texts->size(), 5u);
    EXPECT_EQ((*texts)[1], "");
    EXPECT_EQ((*texts)[3], "");
    EXPECT_NE((*texts)[2], "");
    EXPECT_FALSE(save.LoadGameData(FolderType::Balloon));
    EXPECT_FALSE(save.LoadGameData(FolderType::Accessory));
    EXPECT_EQ(ps.saveIndex, ParamString::kNoSlot);  // its slot is no longer its own

    // With room in the folder a new record takes a free slot and never a live one: the ring
    // stands at 1 (free), then 2 (taken), so the next free one is 3.
    save.SaveNekoData(ps);
    EXPECT_EQ(ps.saveIndex, 1);
    save.SaveNekoData(ps);
    EXPECT_EQ(ps.saveIndex, 3);
    EXPECT_EQ(p.GetInt("CurrentNumberNeko"), 4);

    // Emptying the slots leaves the ring position at 4; the next save would go on from there and
    // not from 0.
    save.ResetNekoData(FolderType::Neko);
    EXPECT_EQ(*save.LoadGameData(FolderType::Neko), std::vector<std::string>(5));
    EXPECT_EQ(p.GetInt("CurrentNumberNeko"), 4);
}

TEST_F(SaveStoreTest, CountersAndProgress) {
    PlayFieldWorld w(dir.Path());
    MySaveData& save = Launch(w);
    auto& p = w.prefs();
    save.AddMovieCount(true);
    save.AddMovieCount(true);
    save.AddMovieCount(false);
    EXPECT_EQ(p.GetInt("MovieSuccessCount"), 2);
    EXPECT_EQ(p.GetInt("MovieFailedCount"), 1);
    save.AddKeyNumber(3);
    // A negative amount spends keys: 3 - 1 leaves 2.
    save.AddKeyNumber(-1);
    EXPECT_EQ(save.GetKeyNumber(), 2);
    ParamString ps;
    // The per-entry counters append the catalogue id to a fixed prefix, so I2 gives UnlockKeyI2
    // and ShowDetailI2.
    ps.CSV2Param(*save.controlSequence->csvData->dataForDic.Find("I2"));
    save.AddCollectionCount(ps);
    save.AddCollectionCount(ps);
    EXPECT_EQ(save.GetCollectionCount(ps), 2);
    save.UseUnlockKey(ps, 1);
    EXPECT_EQ(p.GetInt("UnlockKeyI2"), 1);
    save.DoneCollectionShowDetail(ps);
    EXPECT_EQ(p.GetInt("ShowDetailI2"), 1);
    EXPECT_EQ(save.GetHowTo(), 0);
    save.DoneHowTo(1);
    EXPECT_EQ(p.GetInt("HowToState"), 1);
}

// Values no build writes, as a damaged or hand-edited store may hold them: the start-up
// must not crash (the lowest first launch recursed forever), counters hold at their ends and
// a count of keys below zero shows and spends as none.
TEST_F(SaveStoreTest, HostileValuesAreHeldInRange) {
    {
        PlayFieldWorld w(dir.Path());
        Launch(w);
        w.prefs().SetString("FirstLaunchDate", "-9223372036854775808");
        w.prefs().SetInt("ItemKeyNumber", -5);
        w.prefs().SetInt("GetCountI2", std::numeric_limits<int>::max());
    }
    PlayFieldWorld w(dir.Path());
    MySaveData& save = Launch(w);
    const std::string line = StartupLine(w.lines);
    // The time elapsed since the lowest 64-bit value does not fit in 64 bits, so it is held at the
    // highest value.
    EXPECT_NE(line.find("(9223372036854775807)"), std::string::npos) << line;
    EXPECT_EQ(save.GetKeyNumber(), 0);
    // The stored -5 counts as 0 before adding, so the result is 1 and not -4.
    save.AddKeyNumber(1);
    EXPECT_EQ(save.GetKeyNumber(), 1);
    save.AddKeyNumber(-3);
    EXPECT_EQ(save.GetKeyNumber(), 0);
    ParamString ps;
    ps.CSV2Param(*save.controlSequence->csvData->dataForDic.Find("I2"));
    save.AddCollectionCount(ps);
    EXPECT_EQ(save.GetCollectionCount(ps), std::numeric_limits<int>::max());
}

TEST_F(SaveStoreTest, TheLaunchAndResetReportsCarryTheirKeys) {
    {
        PlayFieldWorld w(dir.Path());
        Launch(w);
        w.prefs().SetInt("GetCountI2", 5);
        w.prefs().SetInt("ItemKeyNumber", 2);
    }
    PlayFieldWorld w(dir.Path());
    MySaveData& save = Launch(w);
    // The recorder belongs to the world, so the first launch's report is not among these events.
    ASSERT_EQ(w.analytics->Events().size(), 1u);
    const auto& launch = w.analytics->Events()[0];
    EXPECT_EQ(launch.name, "LaunchData");
    // The whole map is compared, so an extra key fails as well as a missing one.
    const std::map<std::string, int> expected = {
        {"DataVersion", 1}, {"ItemKeyNumber", 2}, {"MovieSuccessCount", 0}, {"MovieFailedCount", 0},
        {"GetCountI1", 0},  {"GetCountI2", 5},    {"GetCountB1", 0}};
    EXPECT_EQ(launch.values, expected);

    // The reset report goes out under the same event name as the launch report and differs only in
    // its values.
    save.SendResetData();
    ASSERT_EQ(w.analytics->Events().size(), 2u);
    EXPECT_EQ(w.analytics->Events()[1].name, "LaunchData");
    EXPECT_EQ(w.analytics->Events()[1].values,
              (std::map<std::string, int>{{"Neko", 0}, {"Item", 0}}));
}

TEST(ClockTicksTest, FormatsDatesFromYearOne) {
    const char* pattern = "yyyy/MM/dd HH:mm:ss";
    EXPECT_EQ(ClockTicks::Format(0, pattern), "0001/01/01 00:00:00");
    EXPECT_EQ(
        ClockTicks::Format(2 * ClockTicks::kPerDay + 3 * 3600 * ClockTicks::kPerSecond, pattern),
        "0001/01/03 03:00:00");
    // 2024-02-29 12:34:56 is 638448068960000000 ticks.
    EXPECT_EQ(ClockTicks::Format(638448068960000000, pattern), "2024/02/29 12:34:56");
    // Negative ticks are written as a minus sign before the date of their magnitude, so -1 second
    // reads as one second past the start.
    EXPECT_EQ(ClockTicks::Format(-ClockTicks::kPerSecond, pattern), "-0001/01/01 00:00:01");
    // The lowest 64-bit value has no positive counterpart to format, so it shares the text of the
    // highest.
    EXPECT_EQ(ClockTicks::Format(ClockTicks::kLowest, pattern),
              "-" + ClockTicks::Format(ClockTicks::kHighest, pattern));
    // Between is the second argument minus the first, as 5 and 3 giving -2 shows. A result beyond
    // either end is held at that end instead of wrapping round.
    EXPECT_EQ(ClockTicks::Between(ClockTicks::kLowest, 1), ClockTicks::kHighest);
    EXPECT_EQ(ClockTicks::Between(1, ClockTicks::kLowest), ClockTicks::kLowest);
    EXPECT_EQ(ClockTicks::Between(5, 3), -2);
    EXPECT_FALSE(ClockTicks::Parse("12a"));
    EXPECT_FALSE(ClockTicks::Parse(""));
    EXPECT_EQ(*ClockTicks::Parse("638448068960000000"), 638448068960000000);
}

}  // namespace
}  // namespace wd::game
