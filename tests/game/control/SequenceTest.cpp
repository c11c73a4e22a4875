#include <gtest/gtest.h>

#include <memory>

#include "FlowWorld.h"
#include "engine/anim/AnimatorController.h"
#include "game/control/SequenceBase.h"
#include "game/input/MySound.h"

namespace wd::game {
namespace {

using test::FolderType;

/// A field screen showing the cats and a folder that starts hidden, and a screen with no folders.
AnimatorControllerRef TwoScreens() {
    auto flow = std::make_shared<AnimatorController>("Screens");
    flow->AddTrigger("Go").AddTrigger("Back");
    flow->AddState("Field").Behaviour<SequenceBase>([](SequenceBase& b) {
        b.activeFolderArray = {FolderType::Neko, FolderType::Collection};
    });
    flow->AddState("Empty").Behaviour<SequenceBase>();
    flow->AddTransition("Field", "Empty").WhenTrigger("Go");
    flow->AddTransition("Empty", "Field").WhenTrigger("Back");
    return flow;
}

class SequenceTest : public ::testing::Test {
protected:
    ControlSequence& Start() {
        std::vector<test::FolderSetup> folders = test::FlowFolders();
        for (test::FolderSetup& f : folders)
            if (f.type == FolderType::Collection)
                f.fill = [this](FolderControl& folder) {
                    folder.hideWithStart = true;
                    hiddenResident = &test::AddResident(folder, "Piece");
                };
        ControlSequence& hub =
            flow.Start(TwoScreens(), folders, [this](Scene& scene, ControlSequence& h) {
                SceneObject& soundObject = scene.CreateObject("Sound");
                h.sound = &soundObject.AddComponent<MySound>();
                tune = &scene.CreateObject("Tune", &soundObject).AddComponent<AudioSource>();
                tune->SetLoop(true);
                tune->SetPlayOnStart(true);
                jingle = &scene.CreateObject("Jingle", &soundObject).AddComponent<AudioSource>();
                jingle->SetPlayOnStart(true);  // starts by itself but does not loop: not the music
            });
        cat = &test::AddResident(flow.Folder(FolderType::Neko), "Cat");
        return hub;
    }
    bool CatShown() const {
        return flow.Folder(FolderType::Neko).enabled() && cat->GetComponent<Animator>()->enabled();
    }
    bool HiddenUntouched() const {
        return flow.Folder(FolderType::Collection).enabled() &&
               hiddenResident->GetComponent<Animator>()->enabled() &&
               hiddenResident->GetComponent<AudioSource>()->enabled();
    }

    test::TempFolder dir;
    test::FlowWorld flow{dir.Path()};
    SceneObject* cat = nullptr;
    SceneObject* hiddenResident = nullptr;
    AudioSource* tune = nullptr;
    AudioSource* jingle = nullptr;
};

TEST_F(SequenceTest, ScreensShowAndHideTheirFoldersButNeverOneThatStartsHidden) {
    Start();
    ASSERT_EQ(flow.State(), "Field");
    EXPECT_FALSE(flow.Folder(FolderType::Collection).object().activeSelf());
    flow.Fire("Go");
    EXPECT_EQ(flow.State(), "Empty");
    EXPECT_FALSE(CatShown());  // hidden by the field's exit, and the empty screen shows nothing
    EXPECT_TRUE(HiddenUntouched());
    flow.Fire("Back");
    EXPECT_TRUE(CatShown());
    EXPECT_TRUE(HiddenUntouched());
}

TEST_F(SequenceTest, TheSkipSparesExactlyOneChangeOfScreen) {
    ControlSequence& hub = Start();
    // Leaving with the flag: the exit hides nothing, the entry clears the flag.
    hub.skipObjectReset = true;
    flow.Fire("Go");
    EXPECT_EQ(flow.State(), "Empty");
    EXPECT_TRUE(CatShown());
    EXPECT_FALSE(hub.skipObjectReset);

    // The next change is a normal one again.
    flow.Fire("Back");
    flow.Fire("Go");
    EXPECT_FALSE(CatShown());

    // Entering with the flag: nothing is shown.
    hub.skipObjectReset = true;
    flow.Fire("Back");
    EXPECT_EQ(flow.State(), "Field");
    EXPECT_FALSE(CatShown());
    EXPECT_FALSE(hub.skipObjectReset);

    // Step by step: an exit that sees the flag leaves it for the entry that follows.
    SequenceBase field;
    field.activeFolderArray = {FolderType::Neko};
    const AnimatorStateInfo info = flow.flow().GetCurrentStateInfo();
    field.StateEnter(flow.flow(), info);
    ASSERT_TRUE(CatShown());
    hub.skipObjectReset = true;
    field.StateExit(flow.flow(), info);
    EXPECT_TRUE(hub.skipObjectReset);
    EXPECT_TRUE(CatShown());
    field.StateExit(flow.flow(), info);
    EXPECT_TRUE(CatShown());
    field.StateEnter(flow.flow(), info);
    EXPECT_FALSE(hub.skipObjectReset);
}

TEST_F(SequenceTest, MutingTwiceOrRestoringWhatWasNeverMutedChangesNothing) {
    ControlSequence& hub = Start();
    SequenceBase screen;
    AudioSource& catVoice = *cat->GetComponent<AudioSource>();

    screen.AudioResetFolderObject(flow.flow(), true);  // nothing muted yet
    EXPECT_TRUE(hub.sound->enabled());

    screen.AudioResetFolderObject(flow.flow(), false);
    EXPECT_FALSE(catVoice.enabled());
    EXPECT_FALSE(hub.sound->enabled());
    EXPECT_FALSE(tune->enabled());
    EXPECT_TRUE(jingle->enabled());
    EXPECT_TRUE(HiddenUntouched());

    // A second mute must not walk the folders again.
    catVoice.SetEnabled(true);
    screen.AudioResetFolderObject(flow.flow(), false);
    EXPECT_TRUE(catVoice.enabled());

    screen.AudioResetFolderObject(flow.flow(), true);
    EXPECT_TRUE(hub.sound->enabled());
    EXPECT_TRUE(tune->enabled());
    catVoice.SetEnabled(false);
    screen.AudioResetFolderObject(flow.flow(), true);
    EXPECT_FALSE(catVoice.enabled());
    EXPECT_TRUE(HiddenUntouched());
}

}  // namespace
}  // namespace wd::game
