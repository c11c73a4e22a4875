// A key spent in the lock panel leaves the stock and joins the kind in one commit: the game
// killed at any commit of the press neither gains a key nor loses one.
#include <gtest/gtest.h>

#include "game/collection/CollectionLock.h"
#include "tests/game/collection/CollectionWorld.h"
#include "tests/support/StoreObserver.h"

namespace wd::game {
namespace {

class CollectionKeyCommit : public ::testing::TestWithParam<int> {
protected:
    // Watching starts before the store opens: the observer sees connections opened after it.
    wd::test::StoreObserver observer;
    test::CollectionWorld w;
};

TEST_P(CollectionKeyCommit, AKeySpentIsInTheStockOrOnTheKindNeverBoth) {
    w.Start({{"Free", "001"}, {"L", "002", "Neko", 3}});
    w.prefs().SetInt("UnlockKeyL", 1);
    w.prefs().SetInt("ItemKeyNumber", 5);
    w.Open();
    w.Cell("L")->ButtonClickCheck();
    w.LetThePanelSettle();
    auto& lock = *dynamic_cast<CollectionLock*>(w.table().dispPanel());
    observer.CutAtCommit(GetParam());
    lock.keyButton->Click();
    observer.CutAtCommit(0);

    PreferenceStore onDisk =
        PreferenceStore::Open(w.dir.Path(), *w.world.engine.services().Find<DebugLog>());
    const int spent = onDisk.GetInt("UnlockKeyL");
    const int stock = onDisk.GetInt("ItemKeyNumber");
    EXPECT_EQ(spent + stock, 6) << spent << " spent, " << stock << " in stock";
}

// The press makes at most two commits; cut at the first, the second, and after both.
INSTANTIATE_TEST_SUITE_P(KilledAtEachCommit, CollectionKeyCommit, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace wd::game
