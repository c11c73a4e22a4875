#pragma once
// The game's own play scene in this process, for checks that a script cannot make: every
// frame can be looked at as it was drawn. The services are the headless game's (store, log
// and analytics in a save folder of its own, touch input, UI, screen, English, silent sound,
// the shipped assets), without GL: nothing is drawn, but what would be is there to inspect.
#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/anim/InstallAnimation.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SilentMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/InstallUi.h"
#include "engine/ui/UiAutomation.h"
#include "tests/support/TempFolder.h"

namespace wd::scenarios {

class PlaySceneWorld {
public:
    explicit PlaySceneWorld(unsigned seed = 1) {
        Services& services = engine.services();
        DebugLog& log = services.Set(std::make_unique<DebugLog>(save.Path() / "debug.log"));
        log.SetEchoToStderr(false);
        services.Set(std::make_unique<PreferenceStore>(PreferenceStore::Open(save.Path(), log)));
        services.Set<AnalyticsSink>(std::make_unique<JsonlAnalyticsSink>(save.Path() / "analytics.jsonl", log));
        input = &services.Set(std::make_unique<Input>());
        input->SetTouchSupported(true);
        engine.AddFrameHook(Engine::Phase::Input, [this] { input->BeginFrame(); });
        InstallUi(engine);
        services.Set(std::make_unique<Screen>()).Resize(270, 480);
        services.Set(std::make_unique<SystemLanguage>(SystemLanguage::Detect("en")));
        services.Set(content::GameAssets::Load(WD_ASSET_DIR));
        Mixer& mixer = services.Set<Mixer>(std::make_unique<SilentMixer>());
        services.Set(std::make_unique<AudioLibrary>(mixer, std::string(WD_ASSET_DIR) + "/sounds"));
        InstallPhysics(engine);
        InstallAnimation(engine);
        engine.random().Seed(seed);
        content::RegisterScenes(engine);
        engine.StartScene(content::kPlaySceneName);
    }

    Scene& scene() { return *engine.activeScene(); }
    void Frame() { engine.RunFixedFrame(); }

    /// Puts a finger down on the button of that name, as `press` does; false when it cannot
    /// be pressed. The finger comes up with Release.
    bool PressDown(const std::string& name) {
        std::string whyNot;
        if (!UiAutomation::PrepareTap(engine, name, finger_, whyNot)) return false;
        input->QueueTouch(0, Touch::Phase::Began, finger_);
        return true;
    }
    void Release() { input->QueueTouch(0, Touch::Phase::Ended, finger_); }

    test::TempFolder save;
    Engine engine;
    Input* input = nullptr;

private:
    Vec2 finger_;
};

}  // namespace wd::scenarios
