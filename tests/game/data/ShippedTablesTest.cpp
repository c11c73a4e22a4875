#include <gtest/gtest.h>

#include "game/data/CatalogueChecker.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using test::FolderType;

// What the folders hold, as assets/ROSTER.md fixes it; the content's folders give these later.
CatalogueChecker::Folders RosterFolders() {
    return {{FolderType::Neko, {1, 1, 32}},
            {FolderType::OtherAnimal, {4, 0, 1}},
            {FolderType::Accessory, {5, 0, 1}},
            {FolderType::Item, {5, 0, 32}},
            {FolderType::Balloon, {11, 0, 0}}};
}

std::string Read(const std::string& name) {
    return TextAsset::Load(std::string(WD_SOURCE_DIR) + "/assets/tables/" + name).Text();
}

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
    ControlSequence& hub =
        world.Start(Read("catalogue.csv"), test::SavingFolders(), true, 1,
                    [&](Scene& scene, ControlSequence& h) {
                        data = &scene.CreateObject("Messages").AddComponent<MessageData>();
                        data->fileData = messages;
                        h.messageData = data;
                    });
    ASSERT_NE(hub.csvData->noDataCell, nullptr);
    EXPECT_GE(hub.csvData->dataForFolder.Find(FolderType::Neko)->size(), 30u);
    EXPECT_EQ(data->dataForDic.size(), static_cast<size_t>(MessageCell::KeyType::Max));
    EXPECT_TRUE(world.prefs().HasKey("ParamItem0"));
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
    EXPECT_NE(Joined(CatalogueChecker::CheckMessages("m.csv", "h\n"))
                  .find("no row for the message HowToCollection"),
              std::string::npos);
}

}  // namespace
}  // namespace wd::game
