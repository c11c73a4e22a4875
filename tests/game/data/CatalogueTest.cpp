/*
 * Starts a play field on small catalogue tables and checks what the reader builds from them: the
 * rows by kind, the defaults, the weighted lists that random draws come from and the count of
 * kinds met or bought. Tests about progress write counters straight into the preference store.
 * After spending keys they call UpdateUnlockArray before looking at the unlock lists, while the
 * total follows new counters without that call. A bad table throws TableError out of the start
 * itself, so those tests wrap the start and compare the reported line and column.
 */
#include <gtest/gtest.h>

#include "game/data/TableError.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using test::Catalogue;
using test::FolderType;
using test::PlayFieldWorld;
using test::Row;

class CatalogueTest : public ::testing::Test {
protected:
    CSVData& Start(const std::string& table) { return *world.Start(table, {}, false).csvData; }
    // Declared before the world, which is built on its path and must be destroyed first, while the
    // folder still exists.
    test::TempFolder dir;
    PlayFieldWorld world{dir.Path()};
};

TEST_F(CatalogueTest, RowsByKindInFileOrderAndTheDefaults) {
    CSVData& csv =
        Start(Catalogue({Row("A", "1", "Neko"), Row("B", "2", "Neko"), Row("C", "3", "Item")}));
    ASSERT_EQ(csv.dataForFolder.size(), 2u);
    EXPECT_EQ(csv.dataForFolder.begin()->first, FolderType::Neko);
    EXPECT_EQ(*csv.dataForFolder.Find(FolderType::Neko), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(*csv.dataForFolder.Find(FolderType::Item), (std::vector<std::string>{"C"}));
    EXPECT_EQ(csv.defaultNeko()->id, "A");
    EXPECT_EQ(csv.defaultItem()->id, "C");
    EXPECT_EQ(csv.noDataCell, nullptr);
}

TEST_F(CatalogueTest, HeadersAreSkippedWhateverTheyHoldAndCrLfTablesRead) {
    // The first header line looks like a row with the id "?" and the second has too few fields for
    // one. Reading either would throw or add an entry, so a count of two shows both were skipped.
    CSVData& csv = Start("?,1,,Neko,bogus header\r\nnot,a,row\r\n" + Row("?", "", "Neko", 0) +
                         "\r\n" + Row("N", "1", "3") + "\r\n");
    EXPECT_EQ(csv.dataForDic.size(), 2u);
    ASSERT_NE(csv.noDataCell, nullptr);
    EXPECT_EQ(csv.noDataCell->id, "?");
    // The table gives this kind as the number 3, not by name.
    EXPECT_EQ(csv.dataForDic.Find("N")->get()->type, FolderType::Neko);
}

TEST_F(CatalogueTest, UnlockListsFollowTheWeightsAndTheKeysSpent) {
    // The fourth argument of Row is the weight and the last the keys needed: Free is listed three
    // times at once, Paid twice after two keys, and Never, with weight 0, not at all.
    CSVData& csv =
        Start(Catalogue({Row("Free", "1", "Neko", 3), Row("Paid", "2", "Neko", 2, 0, 0, 2),
                         Row("Never", "3", "Neko", 0)}));
    EXPECT_EQ(*csv.dataForUnlock.Find(FolderType::Neko),
              (std::vector<std::string>{"Free", "Free", "Free"}));
    // One key of the two needed leaves Paid locked, so the list keeps its three entries.
    world.prefs().SetInt("UnlockKeyPaid", 1);
    csv.UpdateUnlockArray();
    EXPECT_EQ(csv.dataForUnlock.Find(FolderType::Neko)->size(), 3u);
    world.prefs().SetInt("UnlockKeyPaid", 2);
    csv.UpdateUnlockArray();
    EXPECT_EQ(*csv.dataForUnlock.Find(FolderType::Neko),
              (std::vector<std::string>{"Free", "Free", "Free", "Paid", "Paid"}));

    int drawn[2] = {0, 0};
    for (int i = 0; i < 5000; ++i) {
        auto row = csv.GetRandomUnlockedData(FolderType::Neko);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->id, "Never");
        // The comparison serves as the index: 0 counts Free, 1 counts Paid.
        ++drawn[row->id == "Paid"];
    }
    // Paid fills two of the five entries, hence 0.4. Over 5000 draws the standard deviation is
    // about 0.007, so 0.03 leaves room for chance but not for a wrong weight.
    EXPECT_NEAR(drawn[1] / 5000.0, 0.4, 0.03);
    // All three listed; before any balloon the met are the kind bought with keys and the
    // first cat row, the kind every save starts with.
    EXPECT_EQ(csv.GetTotalUnlockString(), "2/3");
}

TEST_F(CatalogueTest, NoDrawForAKindWithoutRowsOrWithEveryRowLocked) {
    // OtherAnimal has a row, but its one key was not spent; Accessory has no row at all. Both must
    // give null.
    CSVData& csv =
        Start(Catalogue({Row("Locked", "1", "OtherAnimal", 5, 0, 0, 1), Row("N", "2", "Neko")}));
    EXPECT_EQ(csv.GetRandomUnlockedData(FolderType::OtherAnimal), nullptr);
    EXPECT_EQ(csv.GetRandomUnlockedData(FolderType::Accessory), nullptr);
}

TEST_F(CatalogueTest, TotalCountsTheListedKindsMetOrUnlockedWithKeys) {
    std::vector<std::string> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(Row("L" + std::to_string(i), "x", "Neko", 1, 0, 0, i < 12 ? 0 : 1));
    // An empty second field keeps a kind out of the total, so these two rows leave it at 40, not
    // 42.
    rows.push_back(Row("Hidden", "", "Neko"));
    rows.push_back(Row("HiddenLocked", "", "Neko", 1, 0, 0, 3));
    CSVData& csv = Start(Catalogue(rows));
    // Free from the start is not yet met, but for the first cat row, which every save starts with.
    EXPECT_EQ(csv.GetTotalUnlockString(), "1/40");
    for (const char* met : {"L0", "L1", "L2", "Hidden"})
        world.prefs().SetInt(std::string("GetCount") + met, 1);
    for (const char* bought : {"L20", "L21", "HiddenLocked"})
        world.prefs().SetInt(std::string("UnlockKey") + bought, 3);
    // A kind bought and then met counts once.
    world.prefs().SetInt("GetCountL20", 4);
    // L0 was counted already as the first cat row. L1 and L2 are met, L20 and L21 bought, which
    // makes 1 + 2 + 2 = 5; the hidden kinds add nothing.
    EXPECT_EQ(csv.GetTotalUnlockString(), "5/40");
}

TEST_F(CatalogueTest, AMalformedTableStopsTheStartWithItsPlace) {
    const std::string table = Catalogue({Row("A", "1", "Neko"), Row("B", "2", "Nekko")});
    try {
        Start(table);
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.file(), "catalogue.csv");
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.column(), 7);
    }
}

// The weight fills the unlocked lists entry by entry: an absurd one is an error of the table,
// not a start that eats memory until it is killed.
TEST_F(CatalogueTest, AnAppearanceRateOutsideItsRangeStopsTheStartWithItsPlace) {
    // Zero is a valid weight, so -1 lies just outside. The last value still fits an int, so it is
    // the range that refuses it, not the number's parsing.
    for (int rate : {-1, CSVCell::kMostAppearanceRate + 1, 2000000000}) {
        try {
            Start(Catalogue({Row("A", "1", "Neko"), Row("B", "2", "Neko", rate)}));
            FAIL() << rate << " was accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.line(), 4) << rate;
            EXPECT_NE(std::string(e.what()).find("appearance_rate"), std::string::npos) << e.what();
        }
    }
}

// A line ending after the last row is accepted; only the blank line in between makes this table
// fail.
TEST_F(CatalogueTest, AnEmptyLineBetweenRowsIsAnError) {
    EXPECT_THROW(
        Start(test::kCatalogueHeader + Row("A", "1", "Neko") + "\n\n" + Row("B", "2", "Neko")),
        TableError);
}

}  // namespace
}  // namespace wd::game
