// Every sound effect is decoded a frame at a time, never all at once in the frame a scene is
// built: while the logo plays, or, when the game starts without it, in the play field's first
// frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "BootWorld.h"
#include "app/Options.h"
#include "app/Services.h"
#include "content/BootScene.h"
#include "content/GameAssets.h"
#include "content/Scenes.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SaveFolder.h"
#include "tests/support/TempFolder.h"

namespace wd::content {
namespace {

/// Counts how often each clip is decoded.
class CountingMixer : public RecordingMixer {
public:
    std::map<std::string, int> decoded;
    int total = 0;

protected:
    void Decode(const AudioClip& clip) override {
        ++decoded[clip.name()];
        ++total;
    }
};

TEST(BootSounds, EveryEffectIsLoadedOnceDuringTheLogoAndNoneWhenThePlayFieldTakesOver) {
    test::BootWorld world(540, 960, false);
    world.engine.services().Set(GameAssets::Load(WD_ASSET_DIR));
    const std::filesystem::path sounds = std::filesystem::path(WD_ASSET_DIR) / "sounds";
    CountingMixer& mixer = world.engine.services().Set(std::make_unique<CountingMixer>());
    AudioLibrary& library =
        world.engine.services().Set(std::make_unique<AudioLibrary>(mixer, sounds));
    RegisterScenes(world.engine);
    world.engine.scenes().Register(kBootSceneName, BuildBoot);
    int decodedByBuild = -1;
    // A stand-in for the play field that asks for each effect, as its templates do.
    world.engine.scenes().Register(kPlaySceneName, [&](Scene& s) {
        s.CreateObject("PlayCamera").AddComponent<Camera>().SetMain(true);
        const int before = mixer.total;
        for (const auto& entry : std::filesystem::directory_iterator(sounds))
            if (entry.path().extension() == ".wav") library.Get(entry.path().stem().string());
        decodedByBuild = mixer.total - before;
    });
    world.engine.StartScene(kBootSceneName);
    world.engine.RunFixedFrame();
    EXPECT_LE(mixer.total, 1) << "one a frame: the logo's first frames stay light";

    world.RunUntil(1.0);
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
        if (entry.path().extension() != ".wav") continue;
        ++effects;
        EXPECT_EQ(mixer.decoded[entry.path().stem().string()], 1) << entry.path();
    }
    ASSERT_GT(effects, 0);
    EXPECT_EQ(mixer.total, effects) << "the tune is streamed, not loaded as an effect";

    world.RunUntil(4.2);
    ASSERT_EQ(world.engine.activeScene()->name(), kPlaySceneName);
    EXPECT_EQ(decodedByBuild, 0) << "the play field found every effect loaded";
}

TEST(BootSounds, WithoutTheLogoThePlayFieldsBuildDecodesNoneAndItsFirstFramesEachOnce) {
    test::TempFolder save;
    const SaveFolder saveFolder(save.Path());
    app::Options options;
    options.headless = true;
    options.saveDir = save.Path().string();
    Engine engine;
    app::SetUpEngine(engine, options, saveFolder, WD_ASSET_DIR);
    engine.services().Find<DebugLog>()->SetEchoToStderr(false);
    const std::filesystem::path sounds = std::filesystem::path(WD_ASSET_DIR) / "sounds";
    CountingMixer& mixer = engine.services().Set(std::make_unique<CountingMixer>());
    engine.services().Set(std::make_unique<AudioLibrary>(mixer, sounds));

    engine.StartScene(kPlaySceneName);
    EXPECT_EQ(mixer.total, 0) << "the build reads the sounds' headers only";
    int mostInAFrame = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = mixer.total;
        engine.RunFixedFrame();
        mostInAFrame = std::max(mostInAFrame, mixer.total - before);
    }
    // One a frame, and one more for a sound first played before its turn (the breeze).
    EXPECT_LE(mostInAFrame, 2);
    for (const auto& entry : std::filesystem::directory_iterator(sounds)) {
        if (entry.path().extension() != ".wav") continue;
        EXPECT_EQ(mixer.decoded[entry.path().stem().string()], 1) << entry.path();
    }
}

}  // namespace
}  // namespace wd::content
