#pragma once
// A small real play field for the dialog and reward tests: the data world of the game's tests
// (SQLite preference store in a temp folder, recording log and analytics) plus the message
// table, the shipped dialog templates on a UI canvas, the real flow animator on the hub, the
// sound and particle services, and a reward folder with the SDK-backed and the stub provider.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/DialogTemplates.h"
#include "content/FlowAnimator.h"
#include "content/GameAssets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/platform/ScriptedRewardedVideoSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizeText.h"
#include "game/dialogs/FolderReward.h"
#include "game/dialogs/MessageDialog.h"
#include "game/dialogs/MyRewardAdNetwork.h"
#include "game/dialogs/MyRewardStubAds.h"
#include "game/input/MyParticle.h"
#include "game/input/MySound.h"
#include "tests/support/PlayFieldWorld.h"

namespace wd::game::test {

/// A balloon waiting for a rewarded video; says how it was settled.
class TestBalloon : public Component, public ControlSequence::RewardBalloon {
public:
    void DoneReward() override { settled = "burst"; }
    void RemoveStart() override { settled = "removed"; }
    void DriftOn() override { settled = "drifts on"; }
    std::string settled;
};

/// The shipped message table.
inline std::string ShippedMessages() {
    std::ifstream in(std::string(WD_ASSET_DIR) + "/tables/messages.csv", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DialogWorld {
public:
    /// Which provider FolderReward uses.
    enum class Provider { AdNetwork, Stub, Max };

    explicit DialogWorld(const std::string& lang = "en") : world(dir.Path(), lang) {
        InstallAnimation(world.engine);
        world.engine.services().Set(content::GameAssets::Load(WD_ASSET_DIR));
    }

    /// Starts the scene with `messages` as the message table and the reward provider
    /// `provider`, and runs the first frame (Setups, then the flow's start-up state).
    ControlSequence& Start(const std::string& messages, Provider provider = Provider::Stub,
                           const std::vector<FolderSetup>& folders = SavingFolders(),
                           const std::string& catalogue = SmallCatalogue()) {
        auto table = world.Table("messages.csv", messages);
        return world.Start(
            catalogue, folders, true, 1, [=, this](Scene& scene, ControlSequence& hub) {
                auto& data = scene.CreateObject("MessageData").AddComponent<MessageData>();
                data.fileData = table;
                data.dialogTemplateArray =
                    content::DialogTemplates::Make(content::AssetsOf(scene.engine()));
                hub.messageData = &data;

                SceneObject& canvas = scene.CreateObject("CanvasUI");
                canvas.AddComponent<RectTransform>();
                canvas.AddComponent<Canvas>();
                hub.canvasUI = &canvas;

                sound = &scene.CreateObject("MySound").AddComponent<MySound>();
                hub.sound = sound.Get();
                particle = &scene.CreateObject("MyParticle").AddComponent<MyParticle>();
                particle->controlSequence = &hub;
                particle->objArray = {MakeTemplate("Splash", [](SceneObject&) {})};
                hub.particle = particle.Get();

                sdk = &scene.CreateObject("Sdk").AddComponent<ScriptedRewardedVideoSdk>();
                SceneObject& folder = scene.CreateObject("FolderReward");
                auto& rewards = folder.AddComponent<FolderReward>();
                rewards.useRewardIndex = provider == Provider::AdNetwork ? 0 : 1;
                adNetwork =
                    &scene.CreateObject("AdNetwork", &folder).AddComponent<MyRewardAdNetwork>();
                adNetwork->rewardUtility = sdk.Get();
                stub = &scene.CreateObject("Stub", &folder).AddComponent<MyRewardStubAds>();
                hub.folderReward = &rewards;

                flow = &hub.object().AddComponent<Animator>(content::MakeFlowController());
            });
    }

    ControlSequence& hub() {
        return *world.engine.activeScene()->Find("Hub")->GetComponent<ControlSequence>();
    }
    PreferenceStore& prefs() { return world.prefs(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.engine.RunFixedFrame();
    }
    /// From the title to the play field, the how-to already done.
    void ToGame() {
        Frames(1);
        hub().saveData->DoneHowTo(1);
        flow->SetInteger("HowTo", 1);
        flow->SetTrigger(content::kStartTrigger);
        Frames(1);
    }
    /// A balloon that waits for a video.
    TestBalloon& WaitingBalloon(const std::string& name) {
        auto& balloon = world.engine.activeScene()->CreateObject(name).AddComponent<TestBalloon>();
        hub().AddCalledReward(balloon);
        return balloon;
    }
    /// The open dialogs on the canvas, oldest first.
    std::vector<MessageDialog*> Dialogs() {
        return hub().canvasUI->GetComponentsInChildren<MessageDialog>();
    }
    int Count(const std::string& key) { return prefs().GetInt(key); }

    TempFolder dir;
    PlayFieldWorld world;
    Ref<Animator> flow;
    Ref<MySound> sound;
    Ref<MyParticle> particle;
    Ref<ScriptedRewardedVideoSdk> sdk;
    Ref<MyRewardAdNetwork> adNetwork;
    Ref<MyRewardStubAds> stub;
};

}  // namespace wd::game::test
