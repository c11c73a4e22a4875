/*
 * Checks the message table and the components that show its texts and pictures in the device's
 * language. The fixture builds a new world for each start, with its own table and language, and
 * wires a MessageData into the scene and the hub before handing it back. Labels and pictures are
 * then added to that running scene, given their data by hand, and read either directly or after
 * one frame has let them start.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizeBase.h"
#include "game/data/LocalizeImage.h"
#include "game/data/LocalizeText.h"
#include "game/data/TableError.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game {
namespace {

using Key = MessageCell::KeyType;
using Button = MessageCell::ButtonType;

const std::string kHeader = "id,key,button,ja1,ja2,ja3,en1,en2,en3\n";

/// Shows what a label would show: line 1 of its key in the chosen language.
class ProbeLabel : public LocalizeBase {
public:
    std::string Show(Key key) const { return FirstLine(key); }
};

class MessagesTest : public ::testing::Test {
protected:
    // Replaces the world of any earlier call, so references into that one must not be used
    // afterwards. The callback sets data while the world starts, and a bad table throws from here
    // before anything is returned.
    MessageData& Start(const std::string& table, const std::string& lang = "en") {
        world = std::make_unique<test::PlayFieldWorld>(dir.Path(), lang);
        auto asset = world->Table("messages.csv", table);
        MessageData* data = nullptr;
        world->Start(test::SmallCatalogue(), {}, false, 1, [&](Scene& scene, ControlSequence& hub) {
            data = &scene.CreateObject("Messages").AddComponent<MessageData>();
            data->fileData = asset;
            hub.messageData = data;
        });
        return *data;
    }
    // Outlives the world because it is declared first; the worlds of one test share this folder.
    test::TempFolder dir;
    std::unique_ptr<test::PlayFieldWorld> world;
};

TEST_F(MessagesTest, OnlyTheHeaderGivesAnEmptyTable) {
    MessageData& data = Start(kHeader);
    EXPECT_TRUE(data.dataForDic.empty());
    EXPECT_FALSE(data.defaultNeko);
}

TEST_F(MessagesTest, ALaterRowOfTheSameKeyWinsAndEmptyColumnsReadAsMax) {
    MessageData& data = Start(kHeader + "first,DialogYes,None,はい,,,Yes,,\r\n" +
                              "second,DialogYes,Ok,うん,,,Yeah,,\r\n" + "blank,,,空,,,Blank,,\r\n");
    // Three rows make two entries: the DialogYes rows share one, and the row with no key is filed
    // under Max.
    ASSERT_EQ(data.dataForDic.size(), 2u);
    EXPECT_EQ(data.Find(Key::DialogYes)->en1, "Yeah");
    EXPECT_EQ(data.Find(Key::DialogYes)->button, Button::Ok);
    ASSERT_TRUE(data.defaultNeko);
    // The default stays the first row of the table even though a later row took its place in the
    // dictionary.
    EXPECT_EQ(data.defaultNeko->id, "first");
    EXPECT_EQ(data.Find(Key::Max)->button, Button::Max);
}

TEST_F(MessagesTest, AMalformedLineStopsTheStartWithItsPlace) {
    // Columns count from 1: the key starts at 3, and the button at 13, after the nine letters of
    // DialogYes and a comma. The row cut short has 18 characters and is reported just past its
    // end, at 19.
    struct Case {
        std::string row;
        int column;
    } cases[] = {{"a,DialogYess,None,x,,,y,,", 3},
                 {"a,DialogYes,Okay,x,,,y,,", 13},
                 {"a,DialogYes,None,x", 19}};
    for (const Case& c : cases) {
        try {
            Start(kHeader + "ok,DialogNo,None,x,,,y,,\n" + c.row + "\n");
            ADD_FAILURE() << "no error for " << c.row;
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "messages.csv");
            EXPECT_EQ(e.line(), 3);
            EXPECT_EQ(e.column(), c.column) << c.row;
        }
    }
}

TEST_F(MessagesTest, JapaneseOnlyOnAJapaneseDevice) {
    struct Case {
        const char* lang;
        const char* shown;
    } cases[] = {{"ja", "はい"}, {"ja_JP", "はい"}, {"en", "Yes"}, {"fr", "Yes"}, {"", "Yes"}};
    for (const Case& c : cases) {
        MessageData& data = Start(kHeader + "yes,DialogYes,None,はい,,,Yes,,\n", c.lang);
        ProbeLabel& label = data.object().AddComponent<ProbeLabel>();
        label.messageData = &data;
        EXPECT_EQ(label.Show(Key::DialogYes), c.shown) << c.lang;
        // The table has no row for this key: the label shows nothing instead of failing.
        EXPECT_EQ(label.Show(Key::DialogNo), "");
    }
}

TEST_F(MessagesTest, LabelsAndPicturesFollowTheLanguageWhenTheyStart) {
    const std::string table = kHeader + "yes,DialogYes,None,はい,,,Yes,,\n";
    auto sheet = Texture::Blank(8, 8);
    // Both sprites cover the same part of the same sheet, so only their addresses tell them apart,
    // which is what the check on the image compares.
    const Sprite japanese(sheet, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
    const Sprite english(sheet, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
    struct Case {
        const char* lang;
        const char* label;
        const Sprite* picture;
    } cases[] = {{"ja", "はい", &japanese}, {"en", "Yes", &english}, {"fr", "Yes", &english}};
    for (const Case& c : cases) {
        MessageData& data = Start(table, c.lang);
        SceneObject& label = data.scene().CreateObject("Label");
        Text& text = label.AddComponent<Text>();
        auto& localizeText = label.AddComponent<LocalizeText>();
        localizeText.messageData = &data;
        localizeText.keyType = Key::DialogYes;
        SceneObject& picture = data.scene().CreateObject("Picture");
        Image& image = picture.AddComponent<Image>();
        // The image begins with the English sprite and the array holds only the Japanese one, so
        // in any other language the picture must be left alone.
        image.SetSprite(&english);
        auto& localizeImage = picture.AddComponent<LocalizeImage>();
        localizeImage.messageData = &data;
        localizeImage.spriteArray = {&japanese};
        // The components were added after the world started; this frame starts them, so their data
        // and keys have to be set before it.
        world->engine.RunFixedFrame();
        EXPECT_EQ(text.text(), c.label) << c.lang;
        EXPECT_EQ(image.sprite(), c.picture) << c.lang;
    }
}

}  // namespace
}  // namespace wd::game
