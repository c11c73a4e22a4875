// A watched video's balloon bursts and the video is counted in one commit: the game killed at
// any commit of the settling keeps both or neither.
#include <gtest/gtest.h>

#include "game/objects/BalloonAction.h"
#include "tests/game/objects/ObjectsWorld.h"
#include "tests/support/StoreObserver.h"

namespace wd::game {
namespace {

class VideoCountCommit : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { field.Start(); }

    // Watching starts before the store opens: the observer sees connections opened after it.
    wd::test::StoreObserver observer;
    test::TempFolder dir;
    test::ObjectsWorld field{dir.Path()};
};

TEST_P(VideoCountCommit, TheBurstOfAWatchedVideoIsSavedWithItsCount) {
    BalloonAction& watched = field.AddBalloon(0, 1, true);
    watched.TouchObjectBegan();
    field.Frame();
    watched.TouchObjectEnded();
    ASSERT_EQ(field.hub->calledReward.size(), 1u);
    observer.CutAtCommit(GetParam());
    field.hub->RemoveCalledReward(true);
    field.Frame(60);
    observer.CutAtCommit(0);

    PreferenceStore onDisk =
        PreferenceStore::Open(dir.Path(), *field.world.engine.services().Find<DebugLog>());
    EXPECT_EQ(onDisk.GetInt("GetCountB1"), onDisk.GetInt("MovieSuccessCount"))
        << "the burst and the video's count part at commit " << GetParam();
}

// Settling makes at most two commits; cut at the first, the second, and after both.
INSTANTIATE_TEST_SUITE_P(KilledAtEachCommit, VideoCountCommit, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace wd::game
