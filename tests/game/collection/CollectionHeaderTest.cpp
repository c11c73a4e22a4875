// The collection's header on a real save: the kinds met (burst from a balloon at least once,
// or started with) or unlocked with keys, out of every listed kind, behind its label in the system
// language; the count follows an unlock at once and reads the counts a save already holds.
#include <gtest/gtest.h>

#include "CollectionWorld.h"
#include "game/collection/CollectionLock.h"
#include "game/data/MySaveData.h"

namespace wd::game {
namespace {

using test::CollectionWorld;

/// The header's label, found by its name on the content's screen.
std::string LabelText(CollectionWorld& w) {
    SceneObject* label = w.scene().Find("TotalLabel");
    return label ? label->GetComponent<Text>()->text() : "(none)";
}

TEST(CollectionHeader, CountsTheKindsMetOrUnlockedWithKeysBehindItsLabelInBothLanguages) {
    struct Case {
        const char* lang;
        const char* label;
    };
    for (const Case c : {Case{"en", "Met"}, Case{"ja", "出会った"}}) {
        SCOPED_TRACE(c.lang);
        CollectionWorld w(c.lang);
        // The first cat row is the kind every save starts with: met before any balloon.
        w.Start({{"Starting", "001"},
                 {"FreeUnmet", "002"},
                 {"FreeMet", "003"},
                 {"Bought", "004", "Neko", 2},
                 {"Locked", "005", "Neko", 2},
                 {"Unlisted", ""}});
        // What a save of a few sessions holds.
        w.prefs().SetInt("GetCountFreeMet", 3);
        w.prefs().SetInt("GetCountUnlisted", 1);
        w.prefs().SetInt("UnlockKeyBought", 2);
        w.prefs().SetInt("UnlockKeyLocked", 1);
        w.prefs().SetInt("ItemKeyNumber", 1);
        w.Open();
        EXPECT_EQ(LabelText(w), c.label);
        EXPECT_EQ(w.hub->TotalCount->text(), "3/5");

        // The last key for the locked kind: it is the player's at once, met or not.
        w.Cell("Locked")->ButtonClickCheck();
        w.Frame();
        dynamic_cast<CollectionLock&>(*w.table().dispPanel()).UseKeyButton();
        EXPECT_EQ(w.hub->TotalCount->text(), "4/5");
        // The stored keys stay what they were.
        EXPECT_EQ(w.prefs().GetInt("UnlockKeyLocked"), 2);
        EXPECT_EQ(w.prefs().GetInt("GetCountFreeMet"), 3);
    }
}

}  // namespace
}  // namespace wd::game
