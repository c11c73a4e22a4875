/*
 * Checks how a folder of the play field keeps its children: trimming to a capacity, freeing a save
 * slot, restoring saved records into a grid, finding the nearest child and switching whole trees
 * on or off. Each test starts a small world with one folder of cats and a removal folder, adds
 * children by hand or rewrites saved records, then looks at the folder's children. Trimming and
 * the clearing before a restore show their result only after a frame, so many checks follow
 * RunFixedFrame, while RemoveOverFlowObject acts at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/core/Template.h"
#include "game/control/GlobalParam.h"
#include "game/field/ExtensionSceneObject.h"
#include "tests/support/PlayFieldWorld.h"
#include "tests/support/TestChara.h"

namespace wd::game {
namespace {

using test::FolderSetup;
using test::FolderType;
using test::SaveType;
using test::TestChara;

class FolderTest : public ::testing::Test {
protected:
    // `maxX` and `maxY` are the columns and rows of the restore grid. The cat template gives a
    // restore something to build residents from, and the removal folder receives what the cat
    // folder gives up.
    ControlSequence& Start(int max, SaveType saveType, int maxX = 0, int maxY = 0,
                           bool enableReset = false) {
        FolderSetup neko{FolderType::Neko, max, saveType, maxX, maxY, enableReset, {}};
        neko.fill = [](FolderControl& f) {
            f.template1Array = {
                MakeTemplate("Cat", [](SceneObject& root) { root.AddComponent<TestChara>(); })};
        };
        return world.Start(
            test::SmallCatalogue(),
            {neko, {FolderType::RemoveTemporary, 0, SaveType::None, 0, 0, false, {}}}, true);
    }
    FolderControl& Cats(ControlSequence& hub) { return *hub.GetFolder(FolderType::Neko); }
    SceneObject& AddChild(FolderControl& folder) {
        SceneObject& o = folder.scene().CreateObject("Child", &folder.object());
        TestChara& c = o.AddComponent<TestChara>();
        c.hub = folder.controlSequence;
        c.param = std::make_shared<ParamString>();
        // The new object is already a child when counted, so the first gets index 0. Effects count
        // here too: a resident added after one splash gets 1.
        c.param->saveIndex = folder.transform().childCount() - 1;
        return o;
    }
    // Declared before the world, which takes its path, and so destroyed after it.
    test::TempFolder dir;
    test::PlayFieldWorld world{dir.Path()};
};

TEST_F(FolderTest, TrimmingRemovesTheOldestDownToTheCapacity) {
    ControlSequence& hub = Start(3, SaveType::None);
    FolderControl& cats = Cats(hub);
    std::vector<SceneObject*> children;
    // With five children and a capacity of three, the first two leave and children[2] becomes the
    // first. They are moved under the removal folder, not destroyed on the spot, which is why
    // children[0] can still be asked for its parent.
    for (int i = 0; i < 5; ++i) children.push_back(&AddChild(cats));
    world.engine.RunFixedFrame();
    ASSERT_EQ(cats.transform().childCount(), 3);
    EXPECT_EQ(&cats.transform().GetChild(0).object(), children[2]);
    EXPECT_EQ(children[0]->transform().parent(), &hub.removeTemporaryFolder()->transform());

    // A capacity of 0 means no limit: the three kept and the three new ones all stay.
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
    // Two of three places are taken, so nothing is moved and -1 says that no slot was freed.
    EXPECT_EQ(cats.RemoveOverFlowObject(), -1);
    EXPECT_EQ(cats.transform().childCount(), 2);
    AddChild(cats);
    // Index 4 differs from every child position here, so the result must come from the resident's
    // own saveIndex.
    oldest.GetComponent<TestChara>()->param->saveIndex = 4;
    EXPECT_EQ(cats.RemoveOverFlowObject(), 4);
    EXPECT_EQ(cats.transform().childCount(), 2);
}

// A paint splash or star burst sits in the folder beside the residents it was made for: it
// never counts against the capacity, is never trimmed and never pushes a saved creature out.
TEST_F(FolderTest, EffectsNeitherCountNorGetTrimmed) {
    ControlSequence& hub = Start(2, SaveType::OverWriteOnly);
    FolderControl& cats = Cats(hub);
    SceneObject& splash = cats.scene().CreateObject("Splash", &cats.object());
    SceneObject& resident = AddChild(cats);
    cats.scene().CreateObject("Stars", &cats.object());
    // Three children but one resident, below the capacity of two.
    EXPECT_EQ(cats.ResidentCount(), 1);
    EXPECT_EQ(cats.RemoveOverFlowObject(), -1);
    EXPECT_EQ(resident.transform().parent(), &cats.transform());

    SceneObject& newest = AddChild(cats);
    world.engine.RunFixedFrame();
    EXPECT_EQ(cats.transform().childCount(), 4);
    resident.GetComponent<TestChara>()->param->saveIndex = 1;
    EXPECT_EQ(cats.RemoveOverFlowObject(), 1);  // full: the oldest resident, not the splash
    EXPECT_FALSE(splash.IsDestroyed());
    EXPECT_EQ(resident.transform().parent(), &hub.removeTemporaryFolder()->transform());
    EXPECT_EQ(newest.transform().parent(), &cats.transform());

    // `newest` is by now the oldest resident left. Two more make three for a capacity of two, so
    // it is the one trimmed, while the older splash keeps its place as first child.
    AddChild(cats);
    AddChild(cats);
    world.engine.RunFixedFrame();
    EXPECT_EQ(cats.ResidentCount(), 2);
    EXPECT_EQ(newest.transform().parent(), &hub.removeTemporaryFolder()->transform());
    EXPECT_EQ(cats.transform().GetChild(0).object().name(), "Splash");
}

TEST_F(FolderTest, RestoreGridPlacesEachSavedSlotInOneRowCentredVertically) {
    ControlSequence& hub = Start(5, SaveType::OverWriteOnly, 5, 1, true);
    // Slots 0 and 2 keep the records Start left and slot 4 gets a new one, so three of the five
    // cells are filled.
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
        // A cat may stand up to a quarter cell off its cell's centre, so it lies between 0.25 and
        // 0.75 of the cell's width and truncation finds the right column. The 1e-4 allows for
        // float rounding.
        const int column = static_cast<int>((p.x - area.x) / cell);
        columns.insert(column);
        EXPECT_LE(std::fabs(p.x - (area.x + cell * (column + 0.5f))), cell * 0.25f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - (area.y + area.height * 0.5f)), area.height * 0.25f + 1e-4f);
    }
    EXPECT_EQ(slots, (std::set<int>{0, 2, 4}));
    // Three distinct columns for three cats: no cell was used twice.
    EXPECT_EQ(columns.size(), 3u);
}

TEST_F(FolderTest, ALargerGridTakesTheSlotsAgainAndDamagedRecordsAreLeftOff) {
    // Three columns by two rows make six cells for two slots, so each slot is used three times.
    // Slot 0 does not read back, which leaves three cats from slot 1.
    ControlSequence& hub = Start(2, SaveType::OverWriteOnly, 3, 2, true);
    world.prefs().SetString("ParamNeko0", "Gone,0.5,1,0,0,0");
    world.prefs().SetString("ParamNeko1", "N,0.5,1,0,0,0");
    hub.LoadAndSetAllFolder();
    FolderControl& cats = Cats(hub);
    EXPECT_EQ(cats.transform().childCount(), 3);  // six cells over two slots, one unreadable
    world.engine.RunFixedFrame();
    EXPECT_EQ(cats.transform().childCount(), 2);  // then trimmed to the capacity
    bool logged = false;
    for (const auto& l : world.lines)
        logged |= l.find("ParamNeko0 \"Gone,0.5,1,0,0,0\" does not read back") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FolderTest, AFolderThatSavesNothingIsOnlyEmptied) {
    // The 5 by 1 grid would have room, but with SaveType::None nothing is restored; the child
    // present goes and none replaces it.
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
    // A distance of 0 sets no limit. Only x and y are measured: with z the near child would be
    // about 3.9 away, yet a limit of 2.51 finds it below. The limit itself is excluded, so 2.5
    // finds nothing.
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
    // Called on the folder, the switch reaches grandchildren but leaves the folder's own component
    // enabled.
    cats.SetStartOrStopChildren(false);
    EXPECT_FALSE(cat.GetComponent<TestChara>()->enabled());
    EXPECT_FALSE(innerChara.enabled());
    EXPECT_TRUE(cats.enabled());
    ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(cats.object(), true);
    EXPECT_TRUE(innerChara.enabled());
}

// The default cats sit in the first slots; whatever the seed, each row of the restore grid
// must be as likely as any other to receive them (a biased shuffle put them in the top row
// three times as often as in the bottom one).
TEST_F(FolderTest, RestoreRowsAreUniformOverSeeds) {
    constexpr int kRows = 4, kSeeds = 400;
    // Six columns by four rows give each of the 24 slots one cell. Three cats over 400 seeds make
    // 1200 placements, 300 expected in each row.
    ControlSequence& hub = Start(24, SaveType::OverWriteOnly, 6, kRows, true);
    for (int slot = 0; slot < 3; ++slot)
        world.prefs().SetString("ParamNeko" + std::to_string(slot), "N,0.5,1,0,0,0");
    const Rect area = GlobalParam::limits().limitRect;
    std::vector<int> perRow(kRows, 0);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        world.engine.random().Seed(static_cast<std::uint64_t>(seed));
        hub.LoadAndSetAllFolder();
        // The frame removes the cats of the previous seed; counting before it would include them
        // again.
        world.engine.RunFixedFrame();
        for (Transform* child : Cats(hub).transform().children()) {
            // World y grows upwards while perRow[0] is the top row, so row 3 from the bottom is
            // counted at index 0.
            const int fromBottom =
                static_cast<int>((child->position().y - area.y) / (area.height / kRows));
            ++perRow.at(static_cast<size_t>(kRows - 1 - fromBottom));
        }
    }
    const double expected = 3.0 * kSeeds / kRows;
    double chiSquare = 0;
    // Sums each row's squared deviation over the expected count: 330, 300, 300 and 270 would give
    // 3 + 0 + 0 + 3 = 6, well under the limit.
    for (int n : perRow) chiSquare += (n - expected) * (n - expected) / expected;
    // 16.27 is the 0.999 quantile for three degrees of freedom.
    EXPECT_LT(chiSquare, 16.27) << "top to bottom: " << perRow[0] << " " << perRow[1] << " "
                                << perRow[2] << " " << perRow[3];
}

TEST(FolderOrderTest, ShuffledSlotsAreAPermutation) {
    Random random(3);
    for (int n : {0, 1, 5, 24}) {
        // Sorted, a permutation of n slots reads 0 to n-1; together with the size check this rules
        // out missing, doubled and surplus slots. For n = 0 the order must be empty.
        std::vector<int> order = FolderControl::ShuffledSlots(n, random);
        std::sort(order.begin(), order.end());
        for (int i = 0; i < n; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
        EXPECT_EQ(order.size(), static_cast<size_t>(n));
    }
}

}  // namespace
}  // namespace wd::game
