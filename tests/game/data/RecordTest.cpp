/*
 * Checks the text form in which a creature's record is saved, and the random choice of its size
 * and speed. Records are written with Param2String and read back with String2Param, which looks
 * the id up in the catalogue the fixture loads. Missing fields keep what the record held, unusable
 * sizes and speeds become 1, and other damage refuses the whole text.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/data/CSVCell.h"
#include "game/data/ParamString.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using test::Catalogue;
using test::Row;

class RecordTest : public ::testing::Test {
protected:
    // Binds csv to the started world's table, so csv must stay declared after world, and world
    // after dir. The fifth and sixth arguments of Row are the index and pattern a record takes
    // over: 3 and 1 for I.
    RecordTest()
        : csv(*world
                   .Start(
                       Catalogue({Row("N", "1", "Neko", 1, 2, 7), Row("I", "2", "Item", 1, 3, 1)}),
                       {}, false)
                   .csvData) {}
    test::TempFolder dir;
    test::PlayFieldWorld world{dir.Path()};
    CSVData& csv;
};

TEST_F(RecordTest, TextFormRoundTrip) {
    ParamString ps;
    ps.CSV2Param(*csv.dataForDic.Find("I"));
    ps.size = 0.75f;
    ps.speed = 1.2f;
    ps.dummy1 = -4;
    ps.dummy2 = 9;
    // The slot is not part of the text, so the record read back keeps its own 0.
    ps.saveIndex = 3;
    EXPECT_EQ(ps.Param2String(), "I,0.75,1.2,0,-4,9");
    ParamString back;
    ASSERT_TRUE(back.String2Param(ps.Param2String(), csv));
    EXPECT_EQ(back.csvCell, ps.csvCell);
    EXPECT_EQ(back.type, FolderControl::FolderType::Item);
    EXPECT_EQ(back.index, 3);
    EXPECT_EQ(back.pattern, 1);
    EXPECT_FLOAT_EQ(back.size, 0.75f);
    EXPECT_FLOAT_EQ(back.speed, 1.2f);
    EXPECT_EQ(back.dummy1, -4);
    EXPECT_EQ(back.dummy2, 9);
    EXPECT_EQ(back.saveIndex, 0);

    ps.ChangeBigSize();
    ps.dummy1 = ps.dummy2 = 0;
    // Becoming big replaces the size and speed set above with 1 and 0.5 and sets the option field
    // to 1.
    EXPECT_EQ(ps.Param2String(), "I,1,0.5,1,0,0");
    ASSERT_TRUE(back.String2Param(ps.Param2String(), csv));
    EXPECT_EQ(back.option, ParamString::OptionType::Big);
}

TEST_F(RecordTest, PartialAndEmptyTexts) {
    ParamString fresh;
    EXPECT_TRUE(fresh.String2Param("", csv));
    EXPECT_EQ(fresh.type, FolderControl::FolderType::Neko);
    EXPECT_EQ(fresh.csvCell, nullptr);
    EXPECT_FLOAT_EQ(fresh.size, 1.0f);

    ParamString ps;
    ps.speed = 1.2f;
    ASSERT_TRUE(ps.String2Param("N,0.75", csv));
    EXPECT_FLOAT_EQ(ps.size, 0.75f);
    // The text ends after the size, so the speed set before the call stays.
    EXPECT_FLOAT_EQ(ps.speed, 1.2f);
    EXPECT_EQ(ps.index, 2);
    ASSERT_TRUE(ps.String2Param("N,0,0", csv));
    EXPECT_FLOAT_EQ(ps.size, 1.0f);
    EXPECT_FLOAT_EQ(ps.speed, 1.0f);
    ASSERT_TRUE(ps.String2Param("N,-2,nan", csv));
    EXPECT_FLOAT_EQ(ps.size, 1.0f);
    EXPECT_FLOAT_EQ(ps.speed, 1.0f);
}

TEST_F(RecordTest, DamagedTextsLeaveTheRecordAsItWas) {
    // One bad field refuses the text even when those before it are good: "N,0.5,1,7,0,0" names a
    // known row, yet csvCell stays null. Unlike zero or nan, a finite size outside the range, such
    // as 1e20 or 0.01, is not replaced by 1.
    for (const char* text :
         {"Gone,0.5,1,0,0,0", "N,big,1,0,0,0", "N,0.5,1,7,0,0", "N,0.5,1,0,x,0", "N,1e20,1,0,0,0",
          "N,0.5,1e20,0,0,0", "N,0.01,1,0,0,0", "N,0.5,16.5,0,0,0"}) {
        ParamString ps;
        ps.size = 0.5f;
        EXPECT_FALSE(ps.String2Param(text, csv)) << text;
        EXPECT_EQ(ps.csvCell, nullptr) << text;
        EXPECT_FLOAT_EQ(ps.size, 0.5f) << text;
    }
}

TEST(RecordSizeTest, OneInFiveIsLargerAndOneInFiveFasterIndependently) {
    Random random(7);
    ParamString ps;
    int large = 0, fast = 0, both = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        ps.ChangeSizeRandom(random);
        ASSERT_TRUE(ps.size == 0.5f || ps.size == 0.75f);
        ASSERT_TRUE(ps.speed == 1.0f || ps.speed == 1.2f);
        large += ps.size == 0.75f;
        fast += ps.speed == 1.2f;
        both += ps.size == 0.75f && ps.speed == 1.2f;
    }
    EXPECT_NEAR(large / double(n), 0.2, 0.015);
    EXPECT_NEAR(fast / double(n), 0.2, 0.015);
    // Independent draws give 0.2 * 0.2 = 0.04; one draw shared by both would give 0.2 or 0. The
    // tolerances are over five standard deviations wide for 20000 rounds.
    EXPECT_NEAR(both / double(n), 0.04, 0.008);
}

}  // namespace
}  // namespace wd::game
