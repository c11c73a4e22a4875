/*
 * Checks the hub, ControlSequence, on a real play field: its registry of folders, the making of
 * animals from catalogue records, the queue of waiting reward balloons and what a reset stores.
 * Each fixture test has its own world on its own temp folder, and the callback given to
 * world.Start adds extra objects while the scene is built. The catalogue rows and folder setups
 * passed in decide the templates and textures behind the expected results. These are read back
 * from the hub's public fields, the prefs and the log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/render/GlContext.h"
#include "engine/render/Texture.h"
#include "game/control/GlobalParam.h"
#include "tests/support/PlayFieldWorld.h"
#include "tests/support/TestChara.h"

namespace wd::game {
namespace {

using test::FolderSetup;
using test::FolderType;
using test::SaveType;
using test::TestChara;

// Gives the object a TestChara, which records what the hub hands it, and a known scale, so that
// the scale of a made animal tells which template it came from.
TemplateRef CharaTemplate(const std::string& name, float scale) {
    return MakeTemplate(name, [scale](SceneObject& root) {
        root.AddComponent<TestChara>();
        root.transform().SetLocalScale({scale, scale, scale});
    });
}

// Makes a new texture on each call. Two patterns look the same, four white pixels each, but differ
// as pointers, and pointers are what the tests compare.
std::shared_ptr<Texture> Pattern() {
    // Textures live on the GPU: one hidden offscreen context for the whole program.
    static std::unique_ptr<GlContext> gl = GlContext::Headless(8, 8);
    const std::uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                    255, 255, 255, 255, 255, 255, 255, 255};
    return Texture::FromPixels(2, 2, white);
}

class HubTest : public ::testing::Test {
protected:
    // Built before world and destroyed after it, since world works on this path.
    test::TempFolder dir;
    test::PlayFieldWorld world{dir.Path()};
};

TEST_F(HubTest, TheRegistryKeepsTheLastFolderOfAKindInFirstEntryOrder) {
    // Filled in order of creation: 0 is the Item in A, 1 the Accessory under Deeper, 2 the Neko in
    // A and 3 the Item in B.
    std::vector<FolderControl*> made;
    ControlSequence& hub =
        world.Start(test::SmallCatalogue(), {}, false, 1, [&](Scene& scene, ControlSequence& h) {
            SceneObject& a = scene.CreateObject("A");
            SceneObject& b = scene.CreateObject("B");
            auto add = [&](SceneObject& parent, FolderType type) {
                FolderControl& f = scene.CreateObject("F", &parent).AddComponent<FolderControl>();
                f.type = type;
                made.push_back(&f);
            };
            add(a, FolderType::Item);
            scene.CreateObject("NoFolder", &a);
            add(scene.CreateObject("Deeper", &a),
                FolderType::Accessory);  // a grandchild: not searched
            add(a, FolderType::Neko);
            add(b, FolderType::Item);
            h.folderArray = {&a, &b};
        });
    std::vector<FolderType> order;
    for (const auto& [kind, folder] : hub.folderDic) order.push_back(kind);
    // Item got its place through made[0] and keeps it when made[3] replaces that folder, so it
    // still comes before Neko.
    EXPECT_EQ(order, (std::vector<FolderType>{FolderType::Item, FolderType::Neko}));
    EXPECT_EQ(hub.GetFolder(FolderType::Item), made[3]);
    // The replaced folder has its hub too: the link is set for each folder found, not just for
    // those the registry keeps. The grandchild, which is not found, has none.
    EXPECT_EQ(made[0]->controlSequence.Get(), &hub);
    EXPECT_EQ(made[3]->controlSequence.Get(), &hub);
    EXPECT_FALSE(made[1]->controlSequence);
    EXPECT_EQ(hub.GetFolder(FolderType::Accessory), nullptr);
    EXPECT_EQ(world.engine.targetFrameRate(), 60);
}

TEST_F(HubTest, AddAnimalTakesTheBigTemplateScaleAndOnlyPatternsInRange) {
    std::vector<std::shared_ptr<Texture>> patterns = {Pattern(), Pattern()};
    FolderSetup neko{
        FolderType::Neko, 5, SaveType::OverWriteOnly, 5, 1, false, [&](FolderControl& f) {
            f.template1Array = {CharaTemplate("Small", 2), CharaTemplate("Small1", 2)};
            f.template2Array = {CharaTemplate("Big", 3), CharaTemplate("Big1", 3)};
            f.textureArray = patterns;
        }};
    FolderSetup item{
        FolderType::Item, 1, SaveType::OverWriteOnly, 1, 1, false, [](FolderControl& f) {
            f.template1Array = {CharaTemplate("Thing", 1)};
        }};
    ControlSequence& hub = world.Start(
        test::Catalogue({test::Row("N", "1", "Neko", 1, 1, 1), test::Row("P", "2", "Neko", 1, 0, 2),
                         test::Row("I", "3", "Item", 1, 0, 0), test::Row("B", "", "Balloon")}),
        {neko, item}, false);
    // Makes a fresh ParamString from the catalogue row on each call, so that changing one record,
    // as ChangeBigSize does, does not carry over to the next.
    auto record = [&](const char* id) {
        auto ps = std::make_shared<ParamString>();
        ps->CSV2Param(*hub.csvData->dataForDic.Find(id));
        return ps;
    };
    auto big = record("N");
    // From here the hub takes the template from template2Array at the same index, so index 1 gives
    // Big1 and not Small1.
    big->ChangeBigSize();
    big->size = 0.5f;
    SceneObject* obj = hub.AddAnimal({1, 2, 0}, big);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "Big1");
    EXPECT_EQ(obj->transform().parent(), &hub.GetFolder(FolderType::Neko)->transform());
    EXPECT_EQ(obj->transform().position(), Vec3(1, 2, 0));
    // The big template's scale of 3 times the record's size of 0.5. The small template would have
    // given 2 x 0.5 = 1.
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.5f);
    auto* chara = obj->GetComponent<TestChara>();
    EXPECT_EQ(chara->param, big);
    EXPECT_EQ(chara->hub.Get(), &hub);
    EXPECT_EQ(chara->parentFolder.Get(), hub.GetFolder(FolderType::Neko));
    EXPECT_EQ(chara->patternTex, patterns[1]);

    // Pattern 2 of two textures, and a folder without textures: no pattern.
    EXPECT_EQ(hub.AddAnimal({}, record("P"))->GetComponent<TestChara>()->patternTex, nullptr);
    SceneObject* thing = hub.AddAnimal({}, record("I"));
    EXPECT_EQ(thing->name(), "Thing");
    EXPECT_EQ(thing->GetComponent<TestChara>()->patternTex, nullptr);
    // No big template at the index: nothing made, and said so.
    auto missing = record("I");
    missing->ChangeBigSize();
    EXPECT_EQ(hub.AddAnimal({}, missing), nullptr);
    EXPECT_NE(world.lines.back().find("AddAnimal: no Item template 0 for I"), std::string::npos);
}

// Writes into a list shared by the balloons of a test, so that the order between them shows as
// well as the number of calls. The log pointer starts as null and must be set before the hub
// settles the balloon.
class TestBalloon : public Component, public ControlSequence::RewardBalloon {
public:
    void DoneReward() override { log->push_back(object().name() + " burst"); }
    void RemoveStart() override { log->push_back(object().name() + " removed"); }
    void DriftOn() override { log->push_back(object().name() + " drifts on"); }
    std::vector<std::string>* log = nullptr;
};

TEST_F(HubTest, WaitingBalloonsAreSettledOnceEachOldestFirst) {
    std::vector<std::string> settled;
    TestBalloon* a = nullptr;
    TestBalloon* b = nullptr;
    ControlSequence& hub = world.Start(test::SmallCatalogue(), test::SavingFolders(), true, 1,
                                       [&](Scene& scene, ControlSequence&) {
                                           a = &scene.CreateObject("A").AddComponent<TestBalloon>();
                                           b = &scene.CreateObject("B").AddComponent<TestBalloon>();
                                           a->log = b->log = &settled;
                                       });
    hub.CheckCalledReward();
    EXPECT_FALSE(hub.skipObjectReset);
    hub.AddCalledReward(*a);
    hub.AddCalledReward(*b);
    // A balloon that already waits gets no second place: two entries stay, with a still the
    // oldest.
    hub.AddCalledReward(*a);
    EXPECT_EQ(hub.calledReward.size(), 2u);
    hub.CheckCalledReward();
    EXPECT_TRUE(hub.skipObjectReset);
    // False settles a through RemoveStart and counts a failed movie; true then settles b through
    // DoneReward and counts a success.
    hub.RemoveCalledReward(false);
    hub.RemoveCalledReward(true);
    hub.RemoveCalledReward(true);  // nothing left: nothing counted
    EXPECT_EQ(settled, (std::vector<std::string>{"A removed", "B burst"}));
    EXPECT_EQ(world.prefs().GetInt("MovieSuccessCount"), 1);
    EXPECT_EQ(world.prefs().GetInt("MovieFailedCount"), 1);
}

TEST_F(HubTest, ResetStoresTheDefaultCatsButNotTheItem) {
    ControlSequence& hub = world.Start(test::SmallCatalogue(), test::SavingFolders());
    world.prefs().SetInt("ItemKeyNumber", 3);
    hub.ResetAllFolder();
    EXPECT_EQ(world.prefs().GetInt("CurrentNumberNeko"), 1);  // 3 + 3 slots taken on a ring of 5
    // On the ring of 5 the start takes slots 0 to 2 and the reset takes 3, 4 and 0, which leaves 1
    // as the next. So slot 3 has a record after the reset and slot 2 has none.
    EXPECT_TRUE(world.prefs().HasKey("ParamNeko3"));
    EXPECT_FALSE(world.prefs().HasKey("ParamNeko2"));
    EXPECT_FALSE(world.prefs().HasKey("ParamItem0"));
    EXPECT_EQ(world.prefs().GetInt("ItemKeyNumber"), 3);
}

// Counts above 99 share one text. GetMinimumPower2 rounds down to a power of two but not below 64:
// 127 gives 64, 128 stays 128 and 1000 gives 512.
TEST(HubTextTest, KeyCountAndPowersOfTwo) {
    EXPECT_EQ(ControlSequence::KeyCountText(0), "x0");
    EXPECT_EQ(ControlSequence::KeyCountText(99), "x99");
    EXPECT_EQ(ControlSequence::KeyCountText(100), "x99+");
    EXPECT_EQ(ControlSequence::KeyCountText(1234), "x99+");
    EXPECT_EQ(GlobalParam::GetMinimumPower2(0), 64);
    EXPECT_EQ(GlobalParam::GetMinimumPower2(127), 64);
    EXPECT_EQ(GlobalParam::GetMinimumPower2(128), 128);
    EXPECT_EQ(GlobalParam::GetMinimumPower2(256), 256);
    EXPECT_EQ(GlobalParam::GetMinimumPower2(1000), 512);
}

TEST_F(HubTest, ScreenLimitsComeFromTheMainCameraAtPrepare) {
    world.Start(test::SmallCatalogue(), {}, false);
    const auto& l = GlobalParam::limits();
    // The view is 10 units tall, and 10 x 1080 / 1920 = 5.625 wide. Centred on the origin, it runs
    // from -2.8125 to 2.8125 across and from -5 to 5 upwards.
    EXPECT_FLOAT_EQ(l.limit1.x, -2.8125f);
    EXPECT_FLOAT_EQ(l.limit2.y, 5.0f);
    EXPECT_EQ(l.screenCenter, Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(l.limitRect.width, 5.625f);
    EXPECT_FLOAT_EQ(l.limitRect.height, 10.0f);
    // Searching backwards from position 0 can match only at the start of the line, so a result of
    // 0 means that the line begins with this text; more may follow it.
    EXPECT_EQ(world.lines.front().rfind(
                  "CreateScreenLimit: 1080, 1920 (-2.81, -5.00, 0.00) - (2.81, 5.00, 0.00)", 0),
              0u);
}

}  // namespace
}  // namespace wd::game
