// The play field reads a player's progress many times over as it starts (every catalogue
// row's keys, for the collection, the counters and the balloons' draws) and again in play.
// The store answers from memory, so that the first frames do not wait for hundreds of
// queries: in a session the file is queried once.
#include <gtest/gtest.h>

#include "tests/support/PlaySceneWorld.h"
#include "tests/support/StoreObserver.h"

namespace wd::scenarios {
namespace {

TEST(SaveReads, TheFieldsStartAndTenSecondsOfPlayQueryTheFileOnce) {
    wd::test::StoreObserver observer;
    PlaySceneWorld game;
    for (int frame = 0; frame < 600; ++frame) game.Frame();
    EXPECT_EQ(observer.tableReads(), 1);
}

}  // namespace
}  // namespace wd::scenarios
