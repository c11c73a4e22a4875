// The road of a key as a player takes it, on the shipped tables and the content's templates:
// keys in the store, the collection opened, a locked kind's cell pressed, its key button
// pressed until the kind unlocks; the store shows the keys spent and the stock reduced, and
// the spawner's next balloon carries the kind in every seat.
#include <gtest/gtest.h>

#include "CollectionWorld.h"
#include "game/data/CSVData.h"
#include "game/data/ParamString.h"
#include "game/objects/CharaAction.h"

namespace wd::game {
namespace {

/// The first listed kind that asks for keys.
std::shared_ptr<const CSVCell> FirstLockedKind(const CSVData& catalogue) {
    for (const auto& [id, row] : catalogue.dataForDic)
        if (row->isCollection() && row->required_key > 0) return row;
    return nullptr;
}

TEST(CollectionMustShow, KeysSpentInTheLockPanelBringTheKindInTheNextBalloon) {
    test::CollectionWorld w;
    ControlSequence& hub = w.StartShipped();
    w.prefs().SetInt("ItemKeyNumber", 5);
    const auto kind = FirstLockedKind(*hub.csvData);
    ASSERT_NE(kind, nullptr);
    ASSERT_LE(kind->required_key, 5);
    w.Open();
    EXPECT_EQ(hub.keyCount->text(), "x5");

    ASSERT_TRUE(w.Press("Cell" + kind->id));
    w.LetThePanelSettle();
    ASSERT_NE(w.scene().Find("Lock"), nullptr);
    int presses = 0;
    while (w.scene().Find("Lock") && presses < 5) {
        ASSERT_TRUE(w.Press("KeyButton"));
        ++presses;
    }
    EXPECT_EQ(presses, kind->required_key);
    EXPECT_EQ(w.prefs().GetInt("UnlockKey" + kind->id), kind->required_key);
    EXPECT_EQ(w.prefs().GetInt("ItemKeyNumber"), 5 - kind->required_key);
    EXPECT_EQ(hub.keyCount->text(), "x" + std::to_string(5 - kind->required_key));

    // The next balloon launched is the unlocked kind's, every seat of it.
    FolderControl& balloons = *hub.GetFolder(FolderControl::FolderType::Balloon);
    const int before = balloons.transform().childCount();
    for (int frame = 0; frame < 15 * 60 && balloons.transform().childCount() == before; ++frame)
        w.Frame();
    ASSERT_GT(balloons.transform().childCount(), before);
    SceneObject& balloon = balloons.transform().GetChild(before).object();
    int seats = 0;
    for (Transform* child : balloon.transform().children()) {
        auto* passenger = child->object().GetComponent<CharaAction>();
        if (!passenger) continue;
        ++seats;
        EXPECT_EQ(passenger->param->csvCell->id, kind->id);
    }
    EXPECT_GT(seats, 0);
}

}  // namespace
}  // namespace wd::game
