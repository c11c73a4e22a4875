// The collection list: which kinds get cells, the arrows, what each cell shows where, the
// placement of its creature and marks, the background and the one panel at a time.
#include <gtest/gtest.h>

#include "CollectionWorld.h"
#include "game/collection/CollectionTableArrow.h"
#include "game/control/GlobalParam.h"
#include "game/data/ParamString.h"
#include "game/field/ExtensionSceneObject.h"

namespace wd::game {
namespace {

using ObjType = CollectionCell::ObjType;
using test::CollectionWorld;
using test::Kind;

/// Enough cats for a list taller than the screen.
std::vector<Kind> ManyKinds(int n) {
    std::vector<Kind> kinds;
    // Ids count from K0 and numbers from "100", so 40 kinds run from K0 with "100" to K39 with
    // "139".
    for (int i = 0; i < n; ++i) kinds.push_back({"K" + std::to_string(i), std::to_string(100 + i)});
    return kinds;
}

/// Scrolls the view to `position` after giving its content a length at which the view reports
/// that very position (float rounding would otherwise land a hair beside a threshold).
bool StandExactlyAt(ScrollView& view, float position) {
    RectTransform& content = *view.content();
    // The viewport's height is read once, because the loop changes only the content's height.
    const float viewport = view.viewport()->rect().height;
    // `extra` is the length by which the content outgrows the viewport, which is the distance the
    // view can scroll. On success the content keeps the length that worked, so the list is no
    // longer as long as its cells made it.
    for (int extra = 1000; extra < 3000; ++extra) {
        content.SetSizeDelta({content.sizeDelta().x, viewport + static_cast<float>(extra)});
        view.SetVerticalNormalizedPosition(position);
        if (view.verticalNormalizedPosition() == position) return true;
    }
    return false;
}

// B has an empty number and gets no cell. C with "003" stays ahead of D with "002", so the order
// is that of the rows and not of the numbers.
TEST(CollectionList, HasACellForEachListedRowInCatalogueOrder) {
    CollectionWorld w;
    w.Start({{"A", "001"}, {"B", ""}, {"C", "003"}, {"D", "002"}});
    w.Open();
    std::vector<std::string> names;
    for (Transform* child : w.table().scrollView().content()->transform().children()) {
        auto* cell = child->object().GetComponent<CollectionCell>();
        ASSERT_NE(cell, nullptr);
        // List cells are named "Cell" followed by the kind's id; dropping four characters leaves
        // the id.
        EXPECT_EQ(cell->csvCell()->id, child->object().name().substr(4));
        EXPECT_EQ(cell->parentTable.Get(), &w.table());
        // Only a cell opened as a panel has a parent cell, namely the list cell it was opened
        // from.
        EXPECT_FALSE(cell->parentCell);
        names.push_back(child->object().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CellA", "CellC", "CellD"}));
    // Position 1 is the top of the list and 0 its bottom, so a freshly opened list stands at the
    // top.
    EXPECT_FLOAT_EQ(w.table().scrollView().verticalNormalizedPosition(), 1.0f);
}

TEST(CollectionList, ArrowsShowWhileTheListGoesOnPastTheirThresholds) {
    CollectionWorld w;
    w.Start(ManyKinds(40));
    w.Open();
    ScrollView& view = w.table().scrollView();
    struct Case {
        float position;
        bool up;
        bool down;
    };
    // The thresholds themselves count as the ends: at 0.98 the up arrow is already hidden and at
    // 0.02 the down arrow is. Between them, as at 0.5, both show.
    for (const Case c : {Case{1.0f, false, true}, Case{0.985f, false, true},
                         Case{0.98f, false, true}, Case{0.5f, true, true}, Case{0.02f, true, false},
                         Case{0.01f, true, false}, Case{0.0f, true, false}}) {
        ASSERT_TRUE(StandExactlyAt(view, c.position)) << c.position;
        // No frame runs between the scroll and these checks, so the arrows have to follow the
        // change of position itself.
        EXPECT_EQ(w.table().arrowUpObj->activeSelf(), c.up) << c.position;
        EXPECT_EQ(w.table().arrowDownObj->activeSelf(), c.down) << c.position;
    }
}

/// Whether every list cell lies within the list's width, with a gap at each side.
::testing::AssertionResult EveryCellWithinTheList(CollectionWorld& w) {
    const Rect list = w.table().scrollView().viewport()->WorldRect();
    for (Transform* child : w.table().scrollView().content()->transform().children()) {
        const Rect cell = child->object().GetComponent<RectTransform>()->WorldRect();
        // Touching an edge counts as a failure: in a list from 0 to 10, a cell that starts at 0 or
        // ends at 10 has no gap.
        if (cell.x <= list.x || cell.x + cell.width >= list.x + list.width)
            return ::testing::AssertionFailure()
                   << child->object().name() << " spans " << cell.x << " to " << cell.x + cell.width
                   << " in a list from " << list.x << " to " << list.x + list.width;
    }
    return ::testing::AssertionSuccess();
}

TEST(CollectionList, ItsColumnsFitTheScreensWidthAndKeepTheirSizeWhereTheyFit) {
    struct Case {
        int width, height;
        bool asAuthored;  // the cells keep the size they are authored with
    };
    // Width over height decides the outcome: 1080 by 1920 is 0.5625 and keeps the authored size,
    // while 1080 by 2520 is about 0.43 and shrinks the cells. The other two narrow screens are
    // about 0.43 and 0.4, at quite different resolutions.
    for (const Case c : {Case{1080, 1920, true}, Case{1920, 1080, true}, Case{1080, 2520, false},
                         Case{1644, 3840, false}, Case{400, 1000, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        CollectionWorld w;
        // The size is set before the world starts, so the list is built for this screen; the
        // resize of a running list is tested separately below.
        w.world.engine.services().Find<Screen>()->Resize(c.width, c.height);
        w.Start(ManyKinds(7));
        w.Open();
        EXPECT_TRUE(EveryCellWithinTheList(w));
        const float side = w.Cell("K0")->rectTransform->rect().width;
        // The comparison is exact on purpose: a cell that was not shrunk has the very width stored
        // in the table.
        EXPECT_EQ(side == w.table().cellSize.x, c.asAuthored) << side;
    }
    // A window narrowed while the game runs, the list scrolled to its end: the list follows at
    // its next frame, and still ends at the bottom of the screen, with no empty space below.
    CollectionWorld w;
    w.Start(ManyKinds(30));
    w.Open();
    ScrollView& view = w.table().scrollView();
    // The bottom is the position at risk: cells that shrink make the content shorter, and an
    // unchanged scroll offset would leave a gap below it.
    view.SetVerticalNormalizedPosition(0);
    w.world.engine.services().Find<Screen>()->Resize(1080, 2520);
    w.Frame();
    EXPECT_TRUE(EveryCellWithinTheList(w));
    // The y of a world rect is its lower edge, so equal values mean the content ends exactly where
    // the viewport does.
    EXPECT_NEAR(view.content()->WorldRect().y, view.viewport()->WorldRect().y, 1e-3f);
}

TEST(CollectionList, EachCellShowsWhatTheKindsStateAllows) {
    CollectionWorld w;
    w.Start({{"Free", "001", "Neko", 0},
             {"Locked", "002", "Neko", 3},
             {"New", "003", "Neko", 3},
             {"Seen", "004", "Neko", 3}});
    // Of 3 keys, Locked has 2 spent and stays shut, New has exactly 3, and Seen has 4, which still
    // counts as unlocked.
    w.prefs().SetInt("UnlockKeyLocked", 2);
    w.prefs().SetInt("UnlockKeyNew", 3);
    w.prefs().SetInt("UnlockKeySeen", 4);
    w.prefs().SetInt("ShowDetailSeen", 1);
    // Free needs no keys, so it shows no new mark even though its detail was never viewed.
    w.prefs().SetInt("ShowDetailFree", 0);
    w.Open();
    struct Case {
        const char* id;
        bool neko, fresh, question, lock;
    };
    for (const Case c :
         {Case{"Free", true, false, false, false}, Case{"Locked", false, false, true, true},
          Case{"New", true, true, false, false}, Case{"Seen", true, false, false, false}}) {
        CollectionCell& cell = *w.Cell(c.id);
        EXPECT_EQ(CollectionWorld::Shows(cell.obj(ObjType::Neko)), c.neko) << c.id;
        EXPECT_EQ(CollectionWorld::Shows(cell.obj(ObjType::New)), c.fresh) << c.id;
        EXPECT_EQ(CollectionWorld::Shows(cell.obj(ObjType::Question)), c.question) << c.id;
        EXPECT_EQ(CollectionWorld::Shows(cell.obj(ObjType::Lock)), c.lock) << c.id;
    }
    // The creature and marks are display pieces of the collection's folder, on the cells' layer.
    SceneObject* creature = w.Cell("Free")->obj(ObjType::Neko);
    EXPECT_EQ(creature->parentObject(),
              &w.hub->GetFolder(FolderControl::FolderType::Collection)->object());
    EXPECT_EQ(creature->GetComponent<CharaAction>()->startMode, CharaAction::StartMode::Collection);
    EXPECT_EQ(creature->GetComponent<SpriteRenderer>()->sortingLayerName(), "CollectionObj");

    // The flow shows the whole folder again when a panel closes; the next frame puts it right.
    ExtensionSceneObject::SetEnableAllSpriteRendererAndAnimator(*creature->parentObject(), true);
    // The forced show has to be visible first, otherwise the check after the frame would pass
    // without the cell having hidden anything.
    ASSERT_TRUE(CollectionWorld::Shows(w.Cell("Locked")->obj(ObjType::Neko)));
    w.Frame();
    EXPECT_FALSE(CollectionWorld::Shows(w.Cell("Locked")->obj(ObjType::Neko)));
    EXPECT_FALSE(CollectionWorld::Shows(w.Cell("Free")->obj(ObjType::Question)));
    EXPECT_TRUE(CollectionWorld::Shows(w.Cell("Locked")->obj(ObjType::Lock)));
}

// K39 starts below the screen and K0 on it; scrolling to the bottom swaps them. The objects are
// not children of the cells, so the cells must hide and move them on their own.
TEST(CollectionList, ACellOffTheScreenHidesItsObjectsAndShowsThemAgainInPlace) {
    CollectionWorld w;
    w.Start(ManyKinds(40));
    w.Open();
    CollectionCell& last = *w.Cell("K39");
    const Rect screen = GlobalParam::limits().limitRect;
    ASSERT_GT(screen.height, 0);
    // The cell's top edge lies under the screen's lower edge, so no part of the cell is on the
    // screen.
    ASSERT_LT(last.rectTransform->WorldRect().y + last.rectTransform->WorldRect().height, screen.y);
    EXPECT_FALSE(CollectionWorld::Shows(last.obj(ObjType::Neko)));
    EXPECT_FALSE(last.obj(ObjType::Neko)->GetComponent<Animator>()->enabled());

    w.table().scrollView().SetVerticalNormalizedPosition(0);
    ASSERT_TRUE(CollectionWorld::Shows(last.obj(ObjType::Neko)));
    // Offsets are measured in scaled cell widths: the cell's world width times the object's scale
    // is one unit of offset. Index 0 of both arrays belongs to the creature.
    const float size = last.rectTransform->WorldRect().width * last.scaleArray[0];
    const Vec3 expected =
        last.rectTransform->transform().position() + last.positionOffsetArray[0] * size;
    EXPECT_NEAR(last.obj(ObjType::Neko)->transform().position().x, expected.x, 1e-4f);
    EXPECT_NEAR(last.obj(ObjType::Neko)->transform().position().y, expected.y, 1e-4f);
    // The top cells have left the screen in turn.
    EXPECT_FALSE(CollectionWorld::Shows(w.Cell("K0")->obj(ObjType::Neko)));
}

TEST(CollectionList, PlacesObjectsInUnitsOfTheCellsWidth) {
    CollectionWorld w;
    w.Start({{"Cat", "001"}, {"Toy", "002", "Accessory"}});
    w.Open();
    // A cell 2 units wide with scale 0.4 gives a cat 2 x 0.4 = 0.8; an accessory comes out at half
    // of that, 0.4.
    for (const auto& [id, scale] : {std::pair<const char*, float>{"Cat", 0.8f}, {"Toy", 0.4f}}) {
        CollectionCell& cell = *w.Cell(id);
        // A cell 2 world units wide.
        RectTransform& rect = *cell.rectTransform;
        // Converts world units to canvas units: a cell 300 units wide that spans 1.5 in the world
        // has 200 per world unit, so a width of 2 needs 400. This holds while the size delta is
        // the whole width, which the assertion below confirms.
        const float unitsPerWorld = rect.sizeDelta().x / rect.WorldRect().width;
        rect.SetSizeDelta({2 * unitsPerWorld, rect.sizeDelta().y});
        ASSERT_NEAR(rect.WorldRect().width, 2.0f, 1e-4f);
        cell.scaleArray[0] = 0.4f;
        cell.positionOffsetArray[0] = {0, 0.5f, 0};
        // Places the objects anew from the changed width, scale and offset without running a
        // frame.
        cell.ValueChangeCheck();
        const Transform& creature = cell.obj(ObjType::Neko)->transform();
        EXPECT_NEAR(creature.localScale().x, scale, 1e-5f) << id;
        EXPECT_NEAR(creature.localScale().y, scale, 1e-5f) << id;
        EXPECT_NEAR(creature.localScale().z, scale, 1e-5f) << id;
        const Vec3 at = rect.transform().position();
        EXPECT_NEAR(creature.position().x, at.x, 1e-4f) << id;
        // The rise is 0.5 x 0.8 = 0.4 for both kinds: the halving for accessories applies to the
        // scale and not to the offset.
        EXPECT_NEAR(creature.position().y, at.y + 0.4f, 1e-4f) << id;
    }
}

TEST(CollectionList, TheBackgroundClosesNothingButStillReturnsToTheCollection) {
    CollectionWorld w;
    w.Start({{"A", "001"}});
    w.Open();
    w.table().BackgroundButtonClickCheck();
    EXPECT_TRUE(w.flow().GetTrigger("Collection"));
    EXPECT_NE(w.Cell("A"), nullptr);

    // Cleared so that the check after the second press sees only what that press sets.
    w.flow().ResetTrigger("Collection");
    // With the list switched off, the same background press must leave the flow alone.
    w.table().object().SetActive(false);
    w.table().BackgroundButtonClickCheck();
    EXPECT_FALSE(w.flow().GetTrigger("Collection"));
}

TEST(CollectionList, ASecondPanelCannotOpenWhileOneIsShown) {
    CollectionWorld w;
    w.Start({{"A", "001"}, {"B", "002", "Neko", 2}});
    w.Open();
    ASSERT_TRUE(w.Press("CellA"));
    CollectionCell* panel = w.table().dispPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentCell.Get(), w.Cell("A"));
    EXPECT_TRUE(w.flow().GetTrigger("Detail"));
    // Opening a panel sets this flag. It is cleared by hand further down, so that an ignored press
    // can be told from one that sets it again.
    EXPECT_TRUE(w.hub->skipObjectReset);

    // The open panel covers the list: a tap cannot reach another cell...
    EXPECT_FALSE(w.Press("CellB"));
    // ...and a press that gets there anyway is ignored.
    w.hub->skipObjectReset = false;
    // Calls the cell's handler directly, past the touch routing that stopped the tap above.
    w.Cell("B")->ButtonClickCheck();
    EXPECT_EQ(w.table().dispPanel(), panel);
    EXPECT_FALSE(w.hub->skipObjectReset);
    // B still lacks its 2 keys, so the panel it would have opened is the lock panel.
    EXPECT_EQ(w.scene().Find("Lock"), nullptr);

    // The panel's shade is the background while it is open: a tap closes it.
    w.LetThePanelSettle();
    ASSERT_TRUE(w.Press("Detail"));
    EXPECT_EQ(w.table().dispPanel(), nullptr);
    EXPECT_EQ(w.scene().Find("Detail"), nullptr);
    w.LetTheListSettle();
    EXPECT_TRUE(w.Press("CellB"));
    EXPECT_NE(w.scene().Find("Lock"), nullptr);
}

TEST(CollectionArrow, GlidesWithinItsEndsAndLandsExactlyAtTheEnd) {
    CollectionWorld w;
    w.Start(ManyKinds(40));
    w.Open();
    ScrollView& view = w.table().scrollView();
    view.SetVerticalNormalizedPosition(0.25f);
    // The arrow is driven by hand through enter, tick and exit; the animator only tells it which
    // list it belongs to.
    CollectionTableArrow arrow;
    arrow.endPos = 0.75f;
    // Overshoots past both ends of the way.
    arrow.movingCurve = AnimationCurve({{0, -0.5f, 0, 0}, {0.5f, 1.6f, 0, 0}, {1, 0.9f, 0, 0}});
    Animator& animator = *w.table().object().GetComponent<Animator>();
    arrow.StateEnter(animator, {"Glide", 0, 1, false});
    for (float t : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f, 1.7f}) {
        arrow.StateTick(animator, {"Glide", t, 1, false});
        EXPECT_GE(view.verticalNormalizedPosition(), 0.25f - 1e-5f) << t;
        EXPECT_LE(view.verticalNormalizedPosition(), 0.75f + 1e-5f) << t;
    }
    // The curve is 1.6 here, so the limited value is the end itself, 0.75.
    arrow.StateTick(animator, {"Glide", 0.5f, 1, false});
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.75f, 1e-5f);
    arrow.StateExit(animator, {"Glide", 1.7f, 1, false});
    // The curve ends at 0.9, which alone would leave the list at 0.7. Leaving the state has to set
    // the end position exactly, hence the comparison without tolerance.
    EXPECT_EQ(view.verticalNormalizedPosition(), 0.75f);
}

TEST(CollectionArrow, TheDownArrowGlidesTheListToTheBottom) {
    CollectionWorld w;
    w.Start(ManyKinds(40));
    w.Open();
    ASSERT_TRUE(w.Press("ArrowDown"));
    // Sixty frames are one second of game time, enough for the whole glide.
    for (int i = 0; i < 60; ++i) w.Frame();
    // Exactly 0 is expected, as the arrow sets the end position on leaving its state.
    EXPECT_EQ(w.table().scrollView().verticalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(w.table().arrowDownObj->activeSelf());
    EXPECT_TRUE(w.table().arrowUpObj->activeSelf());
    EXPECT_TRUE(CollectionWorld::Shows(w.Cell("K39")->obj(ObjType::Neko)));
}

}  // namespace
}  // namespace wd::game
