// The detail and lock panels: their texts in both languages, the first-view jump, the seen
// flag, and spending keys up to the unlock.
#include <gtest/gtest.h>

#include <algorithm>

#include "CollectionWorld.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/DrawOrder.h"
#include "game/collection/CollectionDetail.h"
#include "game/collection/CollectionLock.h"
#include "game/data/MySaveData.h"

namespace wd::game {
namespace {

using ObjType = CollectionCell::ObjType;
using test::CollectionWorld;
using test::Kind;

// Tells whether the jump trigger is set on the creature of this cell or panel; it reads the
// request for a jump, not the pose being played.
bool Jumped(CollectionCell& cell) {
    return cell.obj(ObjType::Neko)->GetComponent<Animator>()->GetTrigger("Jump");
}

TEST(CollectionDetailPanel, ShowsNumberNameAndThreeDescriptionLinesInTheSystemLanguage) {
    struct Case {
        const char* lang;
        const char* name;
        const char* desc;
    };
    // French has no texts of its own and falls back to English.
    for (const Case c :
         {Case{"en", "Name A", "d1_en\n\nd3_en"}, Case{"ja", "名A", "d1_ja\n\nd3_ja"},
          Case{"fr", "Name A", "d1_en\n\nd3_en"}}) {
        CollectionWorld w(c.lang);
        Kind kind{"A", "007"};
        // An empty second line keeps its place, so the expected text has two line breaks in a row
        // between d1 and d3.
        kind.desc2 = "";
        w.Start({kind});
        w.Open();
        w.Cell("A")->ButtonClickCheck();
        w.Frame();
        auto* detail = dynamic_cast<CollectionDetail*>(w.table().dispPanel());
        ASSERT_NE(detail, nullptr) << c.lang;
        EXPECT_EQ(detail->numberText->text(), "007") << c.lang;
        EXPECT_EQ(detail->nameText->text(), c.name) << c.lang;
        EXPECT_EQ(detail->descText->text(), c.desc) << c.lang;
        // A kind free from the start never jumps.
        EXPECT_FALSE(Jumped(*detail)) << c.lang;
    }
}

TEST(CollectionDetailPanel, AKeyUnlockedKindJumpsAtItsFirstViewAndLosesItsNewMarkOnClosing) {
    CollectionWorld w;
    w.Start({{"N", "001", "Neko", 3}});
    // All 3 keys are spent and the detail was never viewed, which together make the kind new.
    w.prefs().SetInt("UnlockKeyN", 3);
    w.Open();
    CollectionCell& cell = *w.Cell("N");
    ASSERT_TRUE(CollectionWorld::Shows(cell.obj(ObjType::New)));
    cell.ButtonClickCheck();
    w.Frame();
    CollectionCell& detail = *w.table().dispPanel();
    EXPECT_TRUE(Jumped(detail));
    // The seen flag is still 0 while the panel is open; closing it is what writes the 1.
    EXPECT_EQ(w.prefs().GetInt("ShowDetailN"), 0);
    // The panel and its creature go with the background's tap: watch them through handles.
    Ref<CollectionCell> panel = &detail;
    Ref<SceneObject> panelCreature = detail.obj(ObjType::Neko);
    ASSERT_TRUE(panelCreature);

    // The list cell drops its mark within this call, while the panel object is only expected to be
    // gone after the next frame. `detail` must not be used from here on.
    w.table().BackgroundButtonClickCheck();
    EXPECT_EQ(w.prefs().GetInt("ShowDetailN"), 1);
    EXPECT_FALSE(CollectionWorld::Shows(cell.obj(ObjType::New)));
    EXPECT_TRUE(CollectionWorld::Shows(cell.obj(ObjType::Neko)));
    EXPECT_TRUE(w.flow().GetTrigger("Collection"));
    w.Frame();
    EXPECT_EQ(w.scene().Find("Detail"), nullptr);
    // Both handles read as empty once their objects are destroyed, which shows that the creature
    // went too, although it is a separate object from the panel.
    EXPECT_FALSE(panel);
    EXPECT_FALSE(panelCreature);

    // Seen once, the detail opens without a jump.
    w.LetTheListSettle();
    cell.ButtonClickCheck();
    w.Frame();
    EXPECT_FALSE(Jumped(*w.table().dispPanel()));
}

// One state of a kind that takes 3 keys: `spent` are already on it and `stock` are in hand. `hint`
// is the base of the secret text, and `text` is the whole description expected, the hint on the
// first line and the missing keys on the second.
struct LockCase {
    const char* lang;
    int spent;
    int stock;
    const char* hint;
    const char* text;
};

class CollectionLockText : public ::testing::TestWithParam<LockCase> {};

TEST_P(CollectionLockText, ShowsTheHintAndTheMissingKeysAndWhetherAKeyCanBeSpent) {
    const LockCase& c = GetParam();
    CollectionWorld w(c.lang);
    Kind kind{"L", "001", "Neko", 3};
    kind.secret = c.hint;
    w.Start({kind});
    w.prefs().SetInt("UnlockKeyL", c.spent);
    w.prefs().SetInt("ItemKeyNumber", c.stock);
    w.Open();
    w.Cell("L")->ButtonClickCheck();
    w.Frame();
    auto* lock = dynamic_cast<CollectionLock*>(w.table().dispPanel());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->descText->text(), c.text);
    // Only the stock decides whether the button can be pressed, not how many keys are still
    // missing.
    EXPECT_EQ(lock->keyButton->interactable(), c.stock > 0);
    EXPECT_EQ(lock->keyButton->object().name(), "KeyButton");
}

// The number shown is 3 minus the keys spent: 1 spent leaves 2. English changes its wording for
// the last key, Japanese keeps the same one. An empty hint still leaves its line, so the text
// begins with a line break.
INSTANTIATE_TEST_SUITE_P(BothLanguagesAndCounts, CollectionLockText,
                         ::testing::Values(LockCase{"en", 1, 5, "hint", "hint_en\nKeys needed: 2"},
                                           LockCase{"en", 2, 5, "hint", "hint_en\nLast key: 1"},
                                           LockCase{"ja", 1, 5, "hint", "hint_ja\nカギあと2こ"},
                                           LockCase{"ja", 2, 5, "hint", "hint_ja\nカギあと1こ"},
                                           LockCase{"en", 0, 0, "hint", "hint_en\nKeys needed: 3"},
                                           LockCase{"en", 1, 5, "", "\nKeys needed: 2"}));

// The world is a member of the fixture, so the panel reference that `OpenLock` returns stays
// usable in the test until the panel closes.
class CollectionKeys : public ::testing::Test {
protected:
    /// A kind of 3 keys with `spent` spent and `stock` in hand, its lock panel open.
    CollectionLock& OpenLock(int spent, int stock) {
        // `spent` has to stay below 3, or the cell would open the detail panel and the cast below
        // would give null.
        w.Start({{"Free", "001"}, {"L", "002", "Neko", 3}});
        w.prefs().SetInt("UnlockKeyL", spent);
        w.prefs().SetInt("ItemKeyNumber", stock);
        w.Open();
        w.Cell("L")->ButtonClickCheck();
        w.LetThePanelSettle();
        // The trigger and the recorded sounds left from opening are cleared, so that the tests see
        // only what the key press causes.
        w.flow().ResetTrigger("Collection");
        w.mixer->Clear();
        return *dynamic_cast<CollectionLock*>(w.table().dispPanel());
    }
    CollectionWorld w;
};

// Going from 1 to 2 of 3 keys is not enough to unlock: one key moves from the stock to the kind,
// the text and the counter follow, and the same panel stays open.
TEST_F(CollectionKeys, AKeyThatDoesNotUnlockClicksAndLeavesThePanelWithTheNewCount) {
    CollectionLock& lock = OpenLock(1, 5);
    lock.keyButton->Click();
    EXPECT_EQ(w.prefs().GetInt("UnlockKeyL"), 2);
    EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 4);
    EXPECT_EQ(w.Played(), (std::vector<std::string>{"key_use"}));
    EXPECT_EQ(lock.descText->text(), "hint_en\nLast key: 1");
    EXPECT_EQ(w.hub->keyCount->text(), "x4");
    EXPECT_EQ(w.table().dispPanel(), &lock);
    EXPECT_FALSE(w.flow().GetTrigger("Collection"));
    EXPECT_TRUE(CollectionWorld::Shows(w.Cell("L")->obj(ObjType::Lock)));
}

TEST_F(CollectionKeys, TheLastKeyUnlocksClosesThePanelWithStarsAndQueuesTheKind) {
    CollectionLock& lock = OpenLock(2, 1);
    CollectionCell& cell = *w.Cell("L");
    // The position is copied before the press, because the mark is hidden once the kind is
    // unlocked.
    const Vec3 lockMark = cell.obj(ObjType::Lock)->transform().position();
    lock.keyButton->Click();
    EXPECT_EQ(w.prefs().GetInt("UnlockKeyL"), 3);
    EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 0);
    EXPECT_EQ(w.Played(), (std::vector<std::string>{"unlock"}));
    // The table lets go of the panel during the click, yet its object is looked for only after a
    // frame further down.
    EXPECT_EQ(w.table().dispPanel(), nullptr);
    EXPECT_TRUE(w.flow().GetTrigger("Collection"));
    EXPECT_EQ(w.hub->keyCount->text(), "x0");
    // The kind bought with keys is the player's at once, and so is the free one the save
    // started with.
    EXPECT_EQ(w.hub->TotalCount->text(), "2/2");
    // The list cell shows the creature and the new mark instead of the question mark and lock.
    EXPECT_TRUE(CollectionWorld::Shows(cell.obj(ObjType::Neko)));
    // No frame has run since the click, so the press itself must refresh the list cell.
    EXPECT_TRUE(CollectionWorld::Shows(cell.obj(ObjType::New)));
    EXPECT_FALSE(CollectionWorld::Shows(cell.obj(ObjType::Question)));
    EXPECT_FALSE(CollectionWorld::Shows(cell.obj(ObjType::Lock)));
    // Stars at the list cell's lock mark, for 3 seconds.
    SceneObject* stars = w.scene().Find("CollectionStarParticle");
    ASSERT_NE(stars, nullptr);
    EXPECT_NEAR(stars->transform().position().x, lockMark.x, 1e-4f);
    EXPECT_NEAR(stars->transform().position().y, lockMark.y, 1e-4f);
    w.Frame();
    EXPECT_EQ(w.scene().Find("Lock"), nullptr);
    // Three seconds are 180 frames; the two extra ones leave room for the removal.
    for (int i = 0; i < 3 * 60 + 2; ++i) w.Frame();
    EXPECT_EQ(w.scene().Find("CollectionStarParticle"), nullptr);
}

TEST(CollectionUnlockOnTheFlow, TheStarsPlayAtTheCellForTheirWholeLifeAsTheFlowReturnsToTheList) {
    CollectionWorld w;
    // Set before the start, so that the real flow runs; the other tests only look at the triggers
    // they leave behind.
    w.realFlow = true;
    w.Start({{"Free", "001"}, {"L", "002", "Neko", 3}});
    w.prefs().SetInt("UnlockKeyL", 2);
    w.prefs().SetInt("ItemKeyNumber", 1);
    w.Frame();
    ASSERT_EQ(w.flow().currentStateName(), "Title");
    w.flow().SetInteger("HowTo", 1);
    w.flow().SetTrigger(content::kStartTrigger);
    w.Frame();
    w.flow().SetTrigger(content::kCollectionTrigger);
    // Two frames are given for the flow to reach the collection, and its state is checked before
    // anything is pressed.
    w.Frame(2);
    ASSERT_EQ(w.flow().currentStateName(), "Collection");
    ASSERT_TRUE(w.Press("CellL"));
    // The lock panel has no state of its own: the flow is in "Detail" for both kinds of panel.
    ASSERT_EQ(w.flow().currentStateName(), "Detail");
    // Kept as a value, so that the stars can be compared with it on each frame after the mark is
    // gone.
    const Vec3 lockMark = w.Cell("L")->obj(ObjType::Lock)->transform().position();
    const SortingLayers& layers = SortingLayers::Of(w.world.engine);
    CollectionCell& cell = *w.Cell("L");
    const float cellWidth = cell.rectTransform->WorldRect().width;

    w.LetThePanelSettle();
    ASSERT_TRUE(w.Press("KeyButton"));
    EXPECT_EQ(w.flow().currentStateName(), "Collection");
    // Pressed and released: a frame of the stars' life has gone by already.
    const int lifeFrames = static_cast<int>(MyParticle::kStarSeconds * 60);
    float largest = 0;
    // Starts at 1 for the frame already used by the press and stops before the last one, so the
    // stars must exist on every frame checked.
    for (int frame = 1; frame < lifeFrames; ++frame) {
        SCOPED_TRACE(frame);
        SceneObject* stars = w.scene().Find("CollectionStarParticle");
        ASSERT_NE(stars, nullptr);
        EXPECT_TRUE(CollectionWorld::Shows(stars));
        EXPECT_NEAR(stars->transform().position().x, lockMark.x, 1e-4f);
        EXPECT_NEAR(stars->transform().position().y, lockMark.y, 1e-4f);
        // Drawn over the cell's creature and over the panels' layers, and sparkling still
        // until the last tenth of a second of the effect's life.
        EXPECT_GT(DrawOrderOf(*stars), DrawOrderOf(*cell.obj(ObjType::Neko)));
        const ParticleSystem& sparkles = *stars->GetComponent<ParticleSystem>();
        EXPECT_GT(layers.IndexOf(sparkles.sortingLayerName()),
                  layers.IndexOf(content::kCollectionPanelObjLayer));
        // Six frames are a tenth of a second; the particles may run out in that time while the
        // effect's object still exists.
        if (frame < lifeFrames - 6) {
            EXPECT_FALSE(sparkles.particles().empty());
        }
        // Keeps the largest particle seen over the whole life, since sizes change and a single
        // frame could catch them small.
        for (const auto& p : sparkles.particles()) largest = std::max(largest, sparkles.SizeOf(p));
        w.Frame();
    }
    EXPECT_GT(largest, cellWidth * 0.3f) << "stars too small to be seen on a cell";
    // These frames take the effect past its end, so the object must be gone.
    w.Frame(2);
    EXPECT_EQ(w.scene().Find("CollectionStarParticle"), nullptr);
    // The list came back as it was: the unlocked kind shows with its new mark.
    EXPECT_TRUE(CollectionWorld::Shows(w.Cell("L")->obj(ObjType::Neko)));
    EXPECT_TRUE(CollectionWorld::Shows(w.Cell("L")->obj(ObjType::New)));
    EXPECT_FALSE(CollectionWorld::Shows(w.Cell("L")->obj(ObjType::Lock)));
    // The flag set on opening the panel must be cleared again once the flow is back at the list.
    EXPECT_FALSE(w.hub->skipObjectReset);
}

// Only one key is missing while 3 are in stock, so a second spend would be possible. It would show
// as 4 keys on the kind and 1 in stock instead of 3 and 2.
TEST_F(CollectionKeys, TwoFingersLiftedTogetherOnTheLastKeySpendThatKeyOnly) {
    CollectionLock& lock = OpenLock(2, 3);
    Vec2 at;
    std::string whyNot;
    ASSERT_TRUE(UiAutomation::PrepareTap(w.world.engine, "KeyButton", at, whyNot)) << whyNot;
    Input& input = *w.world.engine.services().Find<Input>();
    // Eight pixels to the side is meant to be still on the same button, so both fingers press it.
    const Vec2 beside{at.x + 8, at.y};
    input.QueueTouch(0, Touch::Phase::Began, at);
    input.QueueTouch(1, Touch::Phase::Began, beside);
    w.Frame();
    // Touching down alone must spend nothing and leave the button active; the key is spent on
    // release.
    ASSERT_TRUE(lock.keyButton->interactable());
    // Both let go in one frame: the panel closing under the first is still there for the second.
    input.QueueTouch(0, Touch::Phase::Ended, at);
    input.QueueTouch(1, Touch::Phase::Ended, beside);
    w.Frame();
    EXPECT_EQ(w.prefs().GetInt("UnlockKeyL"), 3);
    EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 2);
    EXPECT_EQ(w.hub->keyCount->text(), "x2");
    EXPECT_EQ(w.Played(), (std::vector<std::string>{"unlock"}));
    int stars = 0;
    // The stars are children of the same folder as the lock mark, so its siblings are searched; a
    // second unlock would leave a second effect here.
    for (Transform* child : w.Cell("L")->obj(ObjType::Lock)->transform().parent()->children())
        stars += child->object().name() == "CollectionStarParticle";
    EXPECT_EQ(stars, 1);
}

TEST_F(CollectionKeys, AnEmptyStockCannotSpendAKey) {
    CollectionLock& lock = OpenLock(1, 0);
    ASSERT_FALSE(lock.keyButton->interactable());
    // The direct click and the real tap below are both tried: the first must be ignored by the
    // button itself, the second must not get through as a press.
    lock.keyButton->Click();
    EXPECT_FALSE(w.Press("KeyButton"));
    EXPECT_EQ(w.prefs().GetInt("UnlockKeyL"), 1);
    EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 0);
    // Silence matters as well: a refused press plays neither the key sound nor the unlock sound.
    EXPECT_TRUE(w.Played().empty());
}

}  // namespace
}  // namespace wd::game
