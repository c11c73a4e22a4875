// The mouse on a desktop: a plain click is one finger; the second, mirrored finger comes
// only while the modifier key is held.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenarios/GameRun.h"
#include "tests/scenarios/ScreenPoint.h"

namespace wd::scenarios {
namespace {

TEST(Mouse, APlainClickTouchesNothingAtTheMirroredPointButTheModifierAddsThatFinger) {
    const std::string toBalloon =
        std::string(kFirstLaunchToField) + "wait-for Balloon/* 5\nwait 1.5\n";
    GameRun look;
    GameResult seen =
        look.RunScript(toBalloon + "print-scene\n", {"--skip-boot", "--seed", "3", "--mouse"});
    ASSERT_EQ(seen.exitCode, 0) << seen.err;
    const SceneNode* balloon = seen.scenes.at(0).Find("Balloon/*");
    ASSERT_NE(balloon, nullptr);
    // The click lands on the balloon's mirror image through the centre of the field.
    const std::string mirrored = ScreenPoint(-balloon->x, -balloon->y);

    for (bool modifier : {false, true}) {
        SCOPED_TRACE(modifier ? "with the modifier" : "a plain click");
        GameRun game;
        GameResult run = game.RunScript(toBalloon + (modifier ? "modifier down\n" : "") + "tap " +
                                            mirrored + "\nwait 1\nprint-scene\nprint-prefs\n",
                                        {"--skip-boot", "--seed", "3", "--mouse"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Only the mirrored finger can have reached the balloon; burst, it is counted.
        EXPECT_EQ(AnythingCounted(run.prefs), modifier);
    }
}

}  // namespace
}  // namespace wd::scenarios
