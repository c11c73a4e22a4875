// Inputs the fuzz targets (fuzz/) broke the readers with, kept as they were found.
#include <gtest/gtest.h>

#include "content/Roster.h"
#include "game/data/CSVData.h"
#include "game/data/CatalogueChecker.h"
#include "game/data/ParamString.h"
#include "game/data/TableError.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

// A NUL in a number field: the report quoted the field raw, so what() stopped at the NUL and
// the message lost its end (and the build's checker printed a different line than the game).
TEST(FuzzFindingsTest, AControlByteInABadFieldIsWrittenOutAndTheReportStaysWhole) {
    const std::string table("\n\n,,,,,,,,\0,,,,,,,,,,,,,,,", 26);
    const std::string expected = "catalogue.csv:3:9: color_r \"\\x00\" is not a whole number";
    CSVData catalogue;
    try {
        catalogue.ReadTable("catalogue.csv", table);
        FAIL() << "the row was read";
    } catch (const TableError& e) {
        EXPECT_EQ(std::string(e.what()), expected);
        EXPECT_EQ(e.message(), "color_r \"\\x00\" is not a whole number");
    }
    const auto issues =
        CatalogueChecker::CheckCatalogue("catalogue.csv", table, content::roster::CheckerFolders());
    ASSERT_FALSE(issues.empty());
    EXPECT_EQ(issues.front().ToString(), expected);
}

// Two rows with one id: the second replaced the first in the dictionary while the first kind
// still listed the id, so the kind's list gave out a row of another kind.
TEST(FuzzFindingsTest, AnIdUsedTwiceStopsTheReaderWhereTheCheckerPointsAtIt) {
    const std::string table = "\n\n,,,,,,,,,,,,,,,,,,,,,,,\n,,,OtherAnimal,,,,,,,,,,,,,,,,,,,,";
    const std::string expected = "catalogue.csv:4:1: id \"\" is used twice";
    CSVData catalogue;
    try {
        catalogue.ReadTable("catalogue.csv", table);
        FAIL() << "the table was read";
    } catch (const TableError& e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
    bool reported = false;
    for (const auto& issue : CatalogueChecker::CheckCatalogue("catalogue.csv", table,
                                                              content::roster::CheckerFolders()))
        reported = reported || issue.ToString() == expected;
    EXPECT_TRUE(reported);
}

// A size too large for a float read as infinity and was kept: a creature of infinite size.
TEST(FuzzFindingsTest, ASizeOrSpeedBeyondAFloatFallsBackToOne) {
    CSVData catalogue;
    catalogue.ReadTable(
        "c.csv", test::Catalogue({test::Row("N", "001", "Neko"), test::Row("?", "", "Neko", 0)}));
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"?,000087922200000000000000000879222064471762195", "?,1,1,0,0,0"},
        {"N,inf,1.2", "N,1,1.2,0,0,0"},
        {"N,0.5,1e39", "N,0.5,1,0,0,0"},
    };
    for (const auto& c : cases) {
        ParamString record;
        ASSERT_TRUE(record.String2Param(c.text, catalogue)) << c.text;
        EXPECT_EQ(record.Param2String(), c.written) << c.text;
    }
}

// Seven digits do not always read back as the same float: 1e28 was saved, read back and saved
// again as 9.999999e+27, so a record's text changed with every save.
TEST(FuzzFindingsTest, ASavedSizeReadsBackAsTheSameNumberAndText) {
    CSVData catalogue;
    catalogue.ReadTable("c.csv", test::Catalogue({test::Row("?", "", "Neko", 0)}));
    // (Sizes as large as 1e28 are damage by now; the digits are the point, at both ends of
    // the range a record may hold.)
    for (const char* text : {"?,,15.999999", "?,1.0000001,0.1", "?,0.062500007,3.3333333"}) {
        ParamString record;
        ASSERT_TRUE(record.String2Param(text, catalogue)) << text;
        const std::string written = record.Param2String();
        ParamString again;
        ASSERT_TRUE(again.String2Param(written, catalogue)) << text;
        EXPECT_EQ(again.size, record.size) << written;
        EXPECT_EQ(again.speed, record.speed) << written;
        EXPECT_EQ(again.Param2String(), written) << text;
    }
}

}  // namespace
}  // namespace wd::game
