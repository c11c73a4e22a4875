/*
 * Pins down how table text becomes typed rows, from splitting lines through reading fields to
 * building a CSVCell. Each layer keeps the file, line and column of its text, and the error tests
 * compare the full message so that this place stays right. Empty fields are legal and read as zero
 * or as no kind, while unreadable ones throw TableError.
 */
#include <gtest/gtest.h>

#include "game/data/CSVCell.h"
#include "game/data/TableError.h"
#include "game/data/TableLine.h"
#include "game/field/FolderControl.h"

namespace wd::game {
namespace {

TEST(TableLineTest, LinesEndAtLfCrOrCrLfAndATrailingBreakAddsNoLine) {
    // The texts cover each line ending, with and without a final break, and a mix of them. CR
    // followed by LF has to count as one break, or the third text would give extra empty lines.
    for (const char* text : {"a\nb\nc", "a\rb\rc\r", "a\r\nb\r\nc\r\n", "a\nb\r\nc\n"}) {
        const auto lines = TableLine::SplitTable("t.csv", text);
        ASSERT_EQ(lines.size(), 3u) << text;
        EXPECT_EQ(lines[0].text(), "a");
        EXPECT_EQ(lines[1].text(), "b");
        EXPECT_EQ(lines[2].text(), "c");
        EXPECT_EQ(lines[2].number(), 3);
    }
    // An empty line in the middle is a line of its own (a row that then lacks its fields).
    EXPECT_EQ(TableLine::SplitTable("t.csv", "a\n\nb\n").size(), 3u);
}

TEST(TableLineTest, FieldsKeepSpacesAndEmptiesAndKnowTheirColumn) {
    // The trailing comma opens a fourth, empty field. The third field starts at column 5, after
    // the four characters " a,,".
    const TableLine line("t.csv", 4, " a,,b ,");
    ASSERT_EQ(line.fieldCount(), 4);
    EXPECT_EQ(line.field(0).text, " a");
    EXPECT_EQ(line.field(1).text, "");
    EXPECT_EQ(line.field(2).text, "b ");
    EXPECT_EQ(line.field(3).text, "");
    EXPECT_EQ(line.field(2).column, 5);
}

TEST(TableLineTest, IntegersAndShortTimes) {
    const TableLine line("t.csv", 1, ", 12 ,-3,+4,2d,3h,15m,30s,7,,10,5x");
    EXPECT_EQ(line.Integer(0, "v"), 0);
    EXPECT_EQ(line.Integer(1, "v"), 12);
    EXPECT_EQ(line.Integer(2, "v"), -3);
    EXPECT_EQ(line.Integer(3, "v"), 4);
    // The last character counts as the unit and the rest as the number, with an unknown unit worth
    // one second. So "7" has no digits left and gives 0, "10" gives 1 and "5x" gives 5.
    const int expected[] = {2 * 86400, 3 * 3600, 900, 30, 0, 0, 1, 5};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(line.ShortTime(4 + i, "t"), expected[i]) << line.field(4 + i).text;
}

TEST(TableLineTest, ABadNumberNamesFileLineAndColumn) {
    const TableLine line("catalogue.csv", 7, "a,1x,3");
    try {
        line.Integer(1, "ver");
        FAIL() << "no error";
    } catch (const TableError& e) {
        // Column 3 is where the field begins, after "a,", and not where the wrong character
        // stands.
        EXPECT_STREQ(e.what(), "catalogue.csv:7:3: ver \"1x\" is not a whole number");
    }
    // A value too large for an int is an error and does not wrap round.
    EXPECT_THROW(TableLine("t", 1, "99999999999").Integer(0, "v"), TableError);
    EXPECT_THROW(TableLine("t", 1, "xd").ShortTime(0, "t"), TableError);
}

TEST(CSVCellTest, ReadsEveryColumnAndKindsByNameOrNumber) {
    // The row has 25 fields where 24 are needed; the surplus last one is ignored.
    const CSVCell cell(
        "neko_a,2,001,Neko,タマ,30,1,4,10,20,30,ヒント,一,二,三,5,2d,1h,0,Tama,Hint,One,Two,Three,"
        "extra");
    EXPECT_EQ(cell.id, "neko_a");
    EXPECT_EQ(cell.ver, 2);
    EXPECT_EQ(cell.type, FolderControl::FolderType::Neko);
    EXPECT_EQ(cell.appearance_rate, 30);
    EXPECT_EQ(cell.index, 1);
    EXPECT_EQ(cell.pattern, 4);
    EXPECT_EQ(cell.color_b, 30);
    EXPECT_EQ(cell.desc3, "三");
    EXPECT_EQ(cell.required_key, 5);
    // Times are stored in seconds, so "2d" becomes 172800.
    EXPECT_EQ(cell.appear_time_from_launch, 2 * 86400);
    EXPECT_EQ(cell.unlock_time_from_download, 3600);
    EXPECT_EQ(cell.desc3_en, "Three");
    // These are the preference keys of the entry's counters, so changing an id cuts the entry off
    // from its stored progress.
    EXPECT_EQ(cell.countKey(), "GetCountneko_a");
    EXPECT_EQ(cell.showDetailKey(), "ShowDetailneko_a");
    EXPECT_EQ(cell.unlockKeyKey(), "UnlockKeyneko_a");

    EXPECT_EQ(CSVCell("x,1,,6,n,1,0,0,0,0,0,,,,,0,0,0,0,,,,,").type,
              FolderControl::FolderType::Item);
    const CSVCell empty("x,,,,n,,,,,,,,,,,,,,,,,,,");
    // Max serves as "no kind" for an empty field, which is not an error, unlike a misspelt name.
    EXPECT_EQ(empty.type, FolderControl::FolderType::Max);
    EXPECT_EQ(empty.ver, 0);
    EXPECT_EQ(empty.required_key, 0);
}

TEST(CSVCellTest, BadRowsAreTableErrorsAtTheirField) {
    struct Case {
        const char* line;
        const char* what;
    } cases[] = {
        {"x,1,,Nekko,n,1,0,0,0,0,0,,,,,0,0,0,0,,,,,",
         "catalogue:1:6: kind \"Nekko\" is not a folder kind"},
        {"x,1,,neko,n,1,0,0,0,0,0,,,,,0,0,0,0,,,,,",
         "catalogue:1:6: kind \"neko\" is not a folder kind"},
        {"x,1,,10,n,1,0,0,0,0,0,,,,,0,0,0,0,,,,,",
         "catalogue:1:6: kind \"10\" is not a folder kind"},
        {"x,1,,Neko,n", "catalogue:1:12: the row has 5 fields, 24 are needed"},
        {"x,1,,Neko,n,lots,0,0,0,0,0,,,,,0,0,0,0,,,,,",
         "catalogue:1:13: appearance_rate \"lots\" is not a whole number"},
    };
    for (const Case& c : cases) {
        try {
            CSVCell cell{std::string_view(c.line)};
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const TableError& e) {
            EXPECT_STREQ(e.what(), c.what);
        }
    }
}

}  // namespace
}  // namespace wd::game
