/*
 * Checks the shipped catalogue, message table and fonts, and the checker that judges the tables.
 * The tables are read as text and go through CatalogueChecker and then through a real scene start,
 * as passing the one does not prove the other. The font test lays out the table lines and some
 * fixed texts with the shipped and the whole fonts and compares the results. The last tests feed
 * the checker small faulty tables and compare its messages exactly.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "game/data/CatalogueChecker.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using test::FolderType;

// What the folders hold, as assets/ROSTER.md fixes it; the content's folders give these later.
CatalogueChecker::Folders RosterFolders() {
    // The first number is how many templates the folder has and the last how many patterns. Both
    // are counted from 0 in the tables: a single Neko template allows only index 0, and 32
    // patterns allow 0 to 31.
    return {{FolderType::Neko, {1, 1, 32}},
            {FolderType::OtherAnimal, {4, 0, 1}},
            {FolderType::Accessory, {5, 0, 1}},
            {FolderType::Item, {5, 0, 32}},
            {FolderType::Balloon, {11, 0, 0}}};
}

std::string Read(const std::string& name) {
    return TextAsset::Load(std::string(WD_SOURCE_DIR) + "/assets/tables/" + name).Text();
}

// An empty result means no issues. Comparing this text instead of a count makes a failing test
// print each issue with its place.
std::string Joined(const std::vector<CatalogueChecker::Issue>& issues) {
    std::string all;
    for (const auto& i : issues) all += i.ToString() + "\n";
    return all;
}

TEST(ShippedTablesTest, TheShippedTablesPassTheChecker) {
    EXPECT_EQ(Joined(CatalogueChecker::CheckCatalogue("catalogue.csv", Read("catalogue.csv"),
                                                      RosterFolders())),
              "");
    EXPECT_EQ(Joined(CatalogueChecker::CheckMessages("messages.csv", Read("messages.csv"))), "");
}

TEST(ShippedTablesTest, TheShippedTablesLoadOnAPlayField) {
    test::TempFolder dir;
    test::PlayFieldWorld world(dir.Path());
    auto messages = world.Table("messages.csv", Read("messages.csv"));
    MessageData* data = nullptr;
    // The callback attaches the message table while the scene is being built, so it is in place
    // when the one requested frame runs.
    ControlSequence& hub =
        world.Start(Read("catalogue.csv"), test::SavingFolders(), true, 1,
                    [&](Scene& scene, ControlSequence& h) {
                        data = &scene.CreateObject("Messages").AddComponent<MessageData>();
                        data->fileData = messages;
                        h.messageData = data;
                    });
    ASSERT_NE(hub.csvData->noDataCell, nullptr);
    EXPECT_GE(hub.csvData->dataForFolder.Find(FolderType::Neko)->size(), 30u);
    // Max comes after the last real key, so its value is the number of keys; equal sizes mean that
    // no message is absent.
    EXPECT_EQ(data->dataForDic.size(), static_cast<size_t>(MessageCell::KeyType::Max));
    // The default item record shows that the save start-up also ran through with the shipped
    // catalogue.
    EXPECT_TRUE(world.prefs().HasKey("ParamItem0"));
}

// The game ships its fonts cut down to the characters it shows: each must still hold every
// character of the tables and of the texts the code writes, and lay them out to the same widths
// (advances and kerning) as the whole font.
TEST(ShippedTablesTest, TheGamesFontsLayEveryTextOutAsTheWholeFontsDo) {
    const struct {
        const char* shipped;
        const char* whole;
    } fonts[] = {{"Mplus1-Regular.otf", WD_WHOLE_FONT_REGULAR},
                 {"Mplus1-Bold.otf", WD_WHOLE_FONT_BOLD}};
    std::vector<std::string> texts = {
        "+3",       "Thank you!",         "Close \u00d7", "ありがとう！", "とじる \u00d7",
        "スキップ", "「ねこ」、…\u3000ー"};
    for (const char* table : {"catalogue.csv", "messages.csv"}) {
        std::istringstream lines(Read(table));
        // Whole lines go in, header and commas included, which covers more characters than the
        // game shows but needs no parsing.
        for (std::string line; std::getline(lines, line);) texts.push_back(line);
    }
    TextLayout::Settings measure;
    measure.fontSize = 48;
    // Only the measured width is compared, so the glyphs need not be placed.
    measure.placeGlyphs = false;
    for (const auto& font : fonts) {
        const auto shipped = Font::Load(std::string(WD_ASSET_DIR) + "/fonts/" + font.shipped);
        const auto whole = Font::Load(font.whole);
        for (const std::string& text : texts) {
            // The two fonts are compared with each other and not against true: a character that
            // the whole font lacks as well is no fault of the cut.
            for (const char32_t c : Utf8::Decode(text))
                EXPECT_EQ(shipped->HasGlyph(c), whole->HasGlyph(c))
                    << font.shipped << ": U+" << std::hex << static_cast<unsigned>(c);
            // Having the glyphs is not enough: a lost kerning pair shows only when the text is
            // laid out.
            EXPECT_FLOAT_EQ(TextLayout::Build(*shipped, text, measure).size.x,
                            TextLayout::Build(*whole, text, measure).size.x)
                << font.shipped << ": " << text;
        }
    }
}

TEST(CatalogueCheckerTest, ACharacterTheFontCannotDrawIsNamedWithItsPlace) {
    // Stands in for a font that can draw ASCII and nothing else.
    const auto ascii = [](char32_t c) { return c < 0x80; };
    // Columns count bytes from 1: the first character after "Title," is at 7 and, being three
    // bytes long in UTF-8, puts the next at 10. A byte that is not valid UTF-8 is reported as
    // U+FFFD, with the raw byte in the quotes.
    EXPECT_EQ(Joined(CatalogueChecker::CheckGlyphs(
                  "m.csv", "key,ja\r\nTitle,\u732b\u3068\nOk,\xff!\n", "F.otf", ascii)),
              "m.csv:2:7: F.otf has no glyph for U+732B \"\u732b\"\n"
              "m.csv:2:10: F.otf has no glyph for U+3068 \"\u3068\"\n"
              "m.csv:3:4: F.otf has no glyph for U+FFFD \"\xff\"\n");
}

TEST(CatalogueCheckerTest, EachFaultNamesItsPlace) {
    const std::string table = test::Catalogue({
        test::Row("N", "1", "Neko", 1, 0, 31),
        test::Row("N", "2", "Neko", 1, 1, 0),    // line 4: id twice, no template 1
        test::Row("P", "3", "Item", 1, 0, 32),   // line 5: pattern out of range
        test::Row("C", "", "Collection"),        // line 6: no folder of that kind
        test::Row("B", "", "Balloon", 1, 0, 1),  // line 7: balloons have no patterns
        "short,row",                             // line 8
    });
    const std::string expected =
        "c.csv:4:1: id \"N\" is used twice\n"
        "c.csv:4:19: index 1 is not one of the 1 Neko templates\n"
        "c.csv:5:21: pattern 32 is not one of the 32 Item patterns\n"
        "c.csv:6:6: no folder holds the kind Collection\n"
        "c.csv:7:23: pattern 1 is not one of the 0 Balloon patterns\n"
        "c.csv:8:10: the row has 2 fields, 24 are needed\n"
        "c.csv:9:1: the table has no row with id \"?\"\n";
    EXPECT_EQ(Joined(CatalogueChecker::CheckCatalogue("c.csv", table, RosterFolders())), expected);
    // A table with a header alone lacks its messages; one of the reported keys is enough to show
    // that they are looked for.
    EXPECT_NE(Joined(CatalogueChecker::CheckMessages("m.csv", "h\n"))
                  .find("no row for the message HowToCollection"),
              std::string::npos);
}

}  // namespace
}  // namespace wd::game
