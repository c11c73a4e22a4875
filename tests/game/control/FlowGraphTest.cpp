/*
 * Drives the flow animator on the hub through its screens and checks which state each trigger
 * leads to. Each test has its own save folder with a FlowWorld on it; Start builds the play field
 * and runs two frames, and Fire then sets a trigger and runs a frame so that the animator can act
 * on it. What an earlier launch saved decides whether the start trigger leads to the how-to or
 * straight to the field, so that launch has to come before Start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowWorld.h"
#include "content/FlowAnimator.h"

namespace wd::game {
namespace {

using test::FolderType;

class WaitingBalloon : public Component, public ControlSequence::RewardBalloon {
public:
    void DoneReward() override { ++bursts; }
    void RemoveStart() override { ++removals; }
    void DriftOn() override {}
    int bursts = 0;
    int removals = 0;
};

class FlowGraphTest : public ::testing::Test {
protected:
    ControlSequence& Start() { return flow.Start(content::MakeFlowController()); }
    bool Logged(const std::string& text) const {
        const auto& lines = flow.world.lines;
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    /// An earlier launch on the same save folder, where the how-to dialog was answered.
    void AnswerHowToOnAnEarlierLaunch() {
        // A local world, gone when this method returns. The fixture's own flow shares the folder,
        // but the tests start it only afterwards, so it starts on a save where the how-to is
        // answered.
        test::FlowWorld earlier{dir.Path()};
        earlier.Start(content::MakeFlowController()).saveData->DoneHowTo(1);
    }
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on.
    void ToTheField() {
        flow.Fire(content::kStartTrigger);
        ASSERT_EQ(flow.State(), "Game");
    }

    // Declared before flow, which takes its path: members are built in this order and destroyed in
    // reverse, so the folder outlives the world.
    test::TempFolder dir;
    test::FlowWorld flow{dir.Path()};
};

TEST_F(FlowGraphTest, FirstLaunchRestoresEveryFolderThenTakesTheHowToPathToTheField) {
    Start();
    EXPECT_EQ(flow.State(), "Title");
    EXPECT_EQ(flow.flow().GetInteger("HowTo"), 0);
    EXPECT_EQ(flow.Folder(FolderType::Neko).transform().childCount(), 3);  // the default cats
    // The balloons belong to no screen shown so far: only the start-up state's exit, which
    // takes every registered folder as its own, can have hidden them.
    EXPECT_FALSE(flow.Folder(FolderType::Balloon).enabled());
    EXPECT_TRUE(flow.Folder(FolderType::Neko).enabled());

    flow.Fire(content::kStartTrigger);
    EXPECT_EQ(flow.State(), "HowTo");
    // No trigger is fired here: one more frame alone leads from HowTo to Dialog.
    flow.Frames(1);
    EXPECT_EQ(flow.State(), "Dialog");
    EXPECT_TRUE(
        Logged("no dialog for message HowToCollection"));  // the how-to dialog was asked for
    flow.Fire("Game");
    EXPECT_EQ(flow.State(), "Game");
    EXPECT_TRUE(flow.Folder(FolderType::Balloon).enabled());
}

TEST_F(FlowGraphTest, AnsweredHowToGoesStraightToTheFieldAndLeftoverTriggersMoveNothing) {
    AnswerHowToOnAnEarlierLaunch();
    Start();
    EXPECT_EQ(flow.flow().GetInteger("HowTo"), 1);
    // Set while the title shows, where none of them may lead anywhere. The three frames after
    // ToTheField check that the field is not left by one of them either.
    for (const char* stray : {"Collection", "Detail", "Reward", "Dialog"})
        flow.flow().SetTrigger(stray);
    flow.Frames(3);
    EXPECT_EQ(flow.State(), "Title");
    ToTheField();
    flow.Frames(3);
    EXPECT_EQ(flow.State(), "Game");

    flow.Fire(content::kSettingsTrigger);
    EXPECT_EQ(flow.State(), "Settings");
    flow.Fire(content::kBackTrigger);
    EXPECT_EQ(flow.State(), "Game");
    flow.Fire(content::kCollectionTrigger);
    EXPECT_EQ(flow.State(), "Collection");
    flow.Fire("Detail");
    EXPECT_EQ(flow.State(), "Detail");
    flow.Fire("Collection");
    EXPECT_EQ(flow.State(), "Collection");
    flow.Fire(content::kBackTrigger);
    EXPECT_EQ(flow.State(), "Game");
    flow.Fire("Title");
    EXPECT_EQ(flow.State(), "Title");
}

TEST_F(FlowGraphTest, AWaitingBalloonTakesTheFieldToTheRewardAndBackWithoutHidingIt) {
    AnswerHowToOnAnEarlierLaunch();
    WaitingBalloon* balloon = nullptr;
    ControlSequence& hub = flow.Start(
        content::MakeFlowController(), test::FlowFolders(), [&](Scene& scene, ControlSequence&) {
            balloon = &scene.CreateObject("Balloon").AddComponent<WaitingBalloon>();
        });
    ToTheField();
    SceneObject& cat = flow.Folder(FolderType::Neko).transform().GetChild(0).object();
    // No trigger is fired for this move: the waiting balloon alone has to bring up Reward within
    // two frames.
    hub.AddCalledReward(*balloon);
    flow.Frames(2);
    EXPECT_EQ(flow.State(), "Reward");
    EXPECT_TRUE(flow.Folder(FolderType::Balloon).enabled());
    EXPECT_TRUE(cat.GetComponent<test::TestChara>()->enabled());
    // CheckCalledReward raises this flag when a balloon is waiting; it must be down again once the
    // reward screen shows.
    EXPECT_FALSE(hub.skipObjectReset);

    hub.RemoveCalledReward(true);
    flow.Frames(3);
    EXPECT_EQ(flow.State(), "Game");
    EXPECT_EQ(balloon->bursts, 1);
    EXPECT_TRUE(flow.Folder(FolderType::Balloon).enabled());
}

}  // namespace
}  // namespace wd::game
