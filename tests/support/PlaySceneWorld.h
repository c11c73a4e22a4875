#pragma once
// The game's own play scene in this process, for checks that a script cannot make: every
// frame can be looked at as it was drawn. The services are the headless game's (store, log
// and analytics in a save folder of its own, touch input, UI, screen, English, silent sound,
// the shipped assets), without GL: nothing is drawn, but what would be is there to inspect.
// Asked to, it records what the game plays instead of playing it silently.
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Services.h"
#include "content/Scenes.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SaveFolder.h"
#include "engine/ui/UiAutomation.h"
#include "tests/support/TempFolder.h"

namespace wd::scenarios {

class PlaySceneWorld {
public:
    /// Whether the game's sounds go to a RecordingMixer (`sounds`).
    enum class Sound { Silent, Recorded, Max };

    /// The game from the play scene, as `--skip-boot` starts it, or from another first scene.
    explicit PlaySceneWorld(unsigned seed = 1,
                            const std::string& firstScene = content::kPlaySceneName,
                            Sound sound = Sound::Silent) {
        app::SetUpEngine(engine, HeadlessOptions(save.Path().string(), seed), saveFolder,
                         WD_ASSET_DIR);
        engine.services().Find<DebugLog>()->SetEchoToStderr(false);
        input = engine.services().Find<Input>();
        if (sound == Sound::Recorded) RecordSounds();
        engine.StartScene(firstScene);
    }

    /// The headless game's options: a 270 x 480 screen, English, the seed, the save folder.
    static app::Options HeadlessOptions(const std::string& saveDir, unsigned seed) {
        app::Options options;
        options.headless = true;
        options.saveDir = saveDir;
        options.screenWidth = 270;
        options.screenHeight = 480;
        options.lang = "en";
        options.seedGiven = true;
        options.seed = seed;
        return options;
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
    SaveFolder saveFolder{save.Path()};
    Engine engine;
    Input* input = nullptr;
    /// What the game played, when asked for; on the engine's clock.
    RecordingMixer* sounds = nullptr;

private:
    /// The headless mixer and the clips loaded through it, replaced by a recording pair.
    void RecordSounds() {
        const std::string folder = engine.services().Find<AudioLibrary>()->folder().string();
        auto recording = std::make_unique<RecordingMixer>([this] { return engine.time().time(); });
        sounds = recording.get();
        engine.services().Set<Mixer>(std::move(recording));
        engine.services().Set(std::make_unique<AudioLibrary>(*sounds, folder));
    }

    Vec2 finger_;
};

}  // namespace wd::scenarios
