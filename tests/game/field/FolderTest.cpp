#include <gtest/gtest.h>

#include <set>

#include "../data/PlayFieldWorld.h"
#include "TestChara.h"
#include "engine/core/Template.h"
#include "game/control/GlobalParam.h"
#include "game/field/ExtensionSceneObject.h"

namespace wd::game {
namespace {

using test::FolderSetup;
using test::FolderType;
using test::SaveType;
using test::TestChara;

class FolderTest : public ::testing::Test {
protected:
    ControlSequence& Start(int max, SaveType saveType, int maxX = 0, int maxY = 0, bool enableReset = false) {
        FolderSetup neko{FolderType::Neko, max, saveType, maxX, maxY, enableReset, {}};
        neko.fill = [](FolderControl& f) {
            f.template1Array = {MakeTemplate("Cat", [](SceneObject& root) { root.AddComponent<TestChara>(); })};
        };
        return world.Start(test::SmallCatalogue(),
                           {neko, {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}}, true);
    }
    FolderControl& Cats(ControlSequence& hub) { return *hub.GetFolder(FolderType::Neko); }
    SceneObject& AddChild(FolderControl& folder, bool character = true) {
        SceneObject& o = folder.scene().CreateObject("Child", &folder.object());
        TestChara& c = o.AddComponent<TestChara>();
        c.character = character;
        c.hub = folder.controlSequence;
        c.param = std::make_shared<ParamString>();
        c.param->saveIndex = folder.transform().childCount() - 1;
        return o;
    }
    test::TempFolder dir;
    test::PlayFieldWorld world{dir.Path()};
};

TEST_F(FolderTest, TrimmingRemovesTheOldestDownToTheCapacity) {
    ControlSequence& hub = Start(3, SaveType::None);
    FolderControl& cats = Cats(hub);
    std::vector<SceneObject*> children;
    for (int i = 0; i < 5; ++i) children.push_back(&AddChild(cats));
    world.engine.RunFixedFrame();
    ASSERT_EQ(cats.transform().childCount(), 3);
    EXPECT_EQ(&cats.transform().GetChild(0).object(), children[2]);
    EXPECT_EQ(children[0]->transform().parent(), &hub.removeTemporaryFolder()->transform());

    cats.max = 0;
    for (int i = 0; i < 3; ++i) AddChild(cats);
    world.engine.RunFixedFrame();
    EXPECT_EQ(cats.transform().childCount(), 6);
}

TEST_F(FolderTest, OverflowFreesTheOldestSlotOnlyWhenFull) {
    ControlSequence& hub = Start(3, SaveType::OverWriteOnly);
    FolderControl& cats = Cats(hub);
    SceneObject& oldest = AddChild(cats);
    AddChild(cats);
    EXPECT_EQ(cats.RemoveOverFlowObject(), -1);
    EXPECT_EQ(cats.transform().childCount(), 2);
    AddChild(cats);
    oldest.GetComponent<TestChara>()->param->saveIndex = 4;
    EXPECT_EQ(cats.RemoveOverFlowObject(), 4);
    EXPECT_EQ(cats.transform().childCount(), 2);

    // The oldest is no character: it goes, but frees no slot.
    SceneObject& plain = cats.scene().CreateObject("Plain", &cats.object());
    plain.transform().SetAsFirstSibling();
    EXPECT_EQ(cats.RemoveOverFlowObject(), -1);
    EXPECT_EQ(cats.transform().childCount(), 2);
    EXPECT_TRUE(plain.IsDestroyed());
}

TEST_F(FolderTest, RestoreGridPlacesEachSavedSlotInOneRowCentredVertically) {
    ControlSequence& hub = Start(5, SaveType::OverWriteOnly, 5, 1, true);
    for (int slot : {1, 3}) world.prefs().DeleteKey("ParamNeko" + std::to_string(slot));
    world.prefs().SetString("ParamNeko4", "N,0.75,1.2,0,0,0");
    hub.LoadAndSetAllFolder();
    world.engine.RunFixedFrame();  // the children that were there go at the end of the frame
    FolderControl& cats = Cats(hub);
    ASSERT_EQ(cats.transform().childCount(), 3);
    const Rect area = GlobalParam::limits().limitRect;
    std::set<int> slots, columns;
    for (Transform* child : cats.transform().children()) {
        auto* chara = child->object().GetComponent<TestChara>();
        slots.insert(chara->param->saveIndex);
        EXPECT_TRUE(chara->loadedObjFlag);
        const Vec3 p = child->position();
        const float cell = area.width / 5;
        const int column = static_cast<int>((p.x - area.x) / cell);
        columns.insert(column);
        EXPECT_LE(std::fabs(p.x - (area.x + cell * (column + 0.5f))), cell * 0.25f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - (area.y + area.height * 0.5f)), area.height * 0.25f + 1e-4f);
    }
    EXPECT_EQ(slots, (std::set<int>{0, 2, 4}));
    EXPECT_EQ(columns.size(), 3u);
}

TEST_F(FolderTest, ALargerGridTakesTheSlotsAgainAndDamagedRecordsAreLeftOff) {
    ControlSequence& hub = Start(2, SaveType::OverWriteOnly, 3, 2, true);
    world.prefs().SetString("ParamNeko0", "Gone,0.5,1,0,0,0");
    world.prefs().SetString("ParamNeko1", "N,0.5,1,0,0,0");
    hub.LoadAndSetAllFolder();
    FolderControl& cats = Cats(hub);
    EXPECT_EQ(cats.transform().childCount(), 3);  // six cells over two slots, one unreadable
    world.engine.RunFixedFrame();
    EXPECT_EQ(cats.transform().childCount(), 2);  // then trimmed to the capacity
    bool logged = false;
    for (const auto& l : world.lines) logged |= l.find("ParamNeko0 \"Gone,0.5,1,0,0,0\" does not read back") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FolderTest, AFolderThatSavesNothingIsOnlyEmptied) {
    ControlSequence& hub = Start(5, SaveType::None, 5, 1, true);
    AddChild(Cats(hub));
    hub.LoadAndSetAllFolder();
    world.engine.RunFixedFrame();
    EXPECT_EQ(Cats(hub).transform().childCount(), 0);
}

TEST_F(FolderTest, NearestChildWithinTheDistance) {
    ControlSequence& hub = Start(0, SaveType::None);
    FolderControl& cats = Cats(hub);
    EXPECT_EQ(cats.GetNearestObject({0, 0, 0}, 0), nullptr);
    SceneObject& far = AddChild(cats);
    far.transform().SetPosition({10, 0, 5});
    SceneObject& near = AddChild(cats);
    near.transform().SetPosition({0, 2.5f, -3});
    EXPECT_EQ(cats.GetNearestObject({0, 0, 0}, 0), &near.transform());
    EXPECT_EQ(cats.GetNearestObject({0, 0, 0}, 2.5f), nullptr);
    EXPECT_EQ(cats.GetNearestObject({0, 0, 0}, 2.51f), &near.transform());
}

TEST_F(FolderTest, SwitchingATreeOffAndOn) {
    ControlSequence& hub = Start(0, SaveType::None);
    FolderControl& cats = Cats(hub);
    SceneObject& cat = AddChild(cats);
    SceneObject& inner = cat.scene().CreateObject("Inner", &cat);
    TestChara& innerChara = inner.AddComponent<TestChara>();
    cats.SetStartOrStopChildren(false);
    EXPECT_FALSE(cat.GetComponent<TestChara>()->enabled());
    EXPECT_FALSE(innerChara.enabled());
    EXPECT_TRUE(cats.enabled());
    ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(cats.object(), true);
    EXPECT_TRUE(innerChara.enabled());
}

TEST(FolderOrderTest, ShuffledSlotsAreAPermutationInVaryingOrder) {
    Random random(3);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 50; ++i) {
        std::vector<int> order = FolderControl::ShuffledSlots(5, random);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        seen.insert(order);
    }
    EXPECT_GT(seen.size(), 10u);
}

}  // namespace
}  // namespace wd::game
