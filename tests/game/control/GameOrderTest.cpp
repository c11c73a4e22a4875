/*
 * Pins the order in which the game's components are set up and ticked. The first test compares
 * order::kSetupAndTick row by row with kExpected, a second copy of the order that can also
 * recognise each component's type. The second runs the play scene and holds each component with a
 * nonzero execution order against the row its type matches. A new ordered component therefore
 * needs a row in both tables, at the same place.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/control/ControlSequence.h"
#include "game/control/GameOrder.h"
#include "game/control/ScreenFit.h"
#include "game/data/CSVData.h"
#include "game/data/MessageData.h"
#include "game/data/MySaveData.h"
#include "game/data/SaveFailureNotice.h"
#include "game/dialogs/MessageDialog.h"
#include "game/field/FolderControl.h"
#include "game/field/ScreenOutside.h"
#include "game/input/MyInput.h"
#include "game/input/MySound.h"
#include "game/objects/HoldAction.h"
#include "tests/support/PlaySceneWorld.h"

namespace wd::game {
namespace {

using order::Step;

/// The component type that belongs at each step, in the order the game relies on.
struct Expected {
    Step step;
    const char* name;
    bool (*isA)(const Component&);
};

template <class T>
bool Is(const Component& c) {
    // The cast also succeeds for a subclass, so a component derived from a listed type is held to
    // its base's place.
    return dynamic_cast<const T*>(&c) != nullptr;
}

const std::vector<Expected> kExpected = {
    {Step::Hub, "ControlSequence", Is<ControlSequence>},
    {Step::Catalogue, "CSVData", Is<CSVData>},
    {Step::Messages, "MessageData", Is<MessageData>},
    {Step::MessageDialog, "MessageDialog", Is<MessageDialog>},
    {Step::SaveStore, "MySaveData", Is<MySaveData>},
    {Step::TouchInput, "MyInput", Is<MyInput>},
    {Step::Holdables, "HoldAction", Is<HoldAction>},
    {Step::Folders, "FolderControl", Is<FolderControl>},
    {Step::ScreenEdges, "ScreenOutside", Is<ScreenOutside>},
    {Step::AmbientSound, "MySound", Is<MySound>},
    {Step::ScreenFit, "ScreenFit", Is<ScreenFit>},
    {Step::SaveFailureNotice, "SaveFailureNotice", Is<SaveFailureNotice>},
};

TEST(GameOrderTest, TheTableListsTheGameOrderTheFrameReliesOn) {
    // Stops the test when the sizes differ, because the loop below indexes both tables with one
    // counter.
    ASSERT_EQ(order::kSetupAndTick.size(), kExpected.size());
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        SCOPED_TRACE(kExpected[i].name);
        EXPECT_EQ(order::kSetupAndTick[i].step, kExpected[i].step);
        EXPECT_STREQ(order::kSetupAndTick[i].component, kExpected[i].name);
    }
    // The catalogue's readers and the labels count on it being set up before the messages.
    EXPECT_LT(order::Of(Step::Catalogue), order::Of(Step::Messages));
    // Components without a place of their own run between the start-up data and the input.
    EXPECT_LT(order::Of(Step::SaveStore), 0);
    EXPECT_GT(order::Of(Step::TouchInput), 0);
}

TEST(GameOrderTest, EveryOrderedComponentOfThePlaySceneTakesItsPlaceFromTheTable) {
    scenarios::PlaySceneWorld world;
    // Long enough for balloons, their passengers and a burst to exist.
    for (int i = 0; i < 10 * 60; ++i) world.Frame();

    std::set<Step> seen;
    std::vector<std::string> strays;
    world.scene().Visit([&](SceneObject& obj) {
        for (const auto& c : obj.components()) {
            if (c->ExecutionOrder() == 0) continue;
            const Expected* match = nullptr;
            // The search does not stop at a match, so for a component that fits two rows the later
            // row counts.
            for (const Expected& e : kExpected)
                if (e.isA(*c)) match = &e;
            if (!match) {
                strays.push_back(obj.name() + " order " + std::to_string(c->ExecutionOrder()));
                continue;
            }
            EXPECT_EQ(c->ExecutionOrder(), order::Of(match->step))
                << match->name << " on " << obj.name();
            seen.insert(match->step);
        }
        return true;
    });
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(strays.empty()) << "ordered outside the game's table: " << strays.front();
    // Without this list a scene lacking these components would pass the loop above unnoticed.
    // MessageDialog, AmbientSound and SaveFailureNotice are not demanded here.
    for (Step step : {Step::Hub, Step::Catalogue, Step::Messages, Step::SaveStore, Step::TouchInput,
                      Step::Holdables, Step::Folders, Step::ScreenEdges, Step::ScreenFit})
        EXPECT_TRUE(seen.count(step))
            << order::kSetupAndTick[static_cast<std::size_t>(step)].component;
}

}  // namespace
}  // namespace wd::game
