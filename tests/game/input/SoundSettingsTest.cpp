// The music and sound-effect settings: off is silent at once, stays off at the next launch,
// and on brings the sound back where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "InputWorld.h"
#include "game/input/MySound.h"
#include "game/input/MySoundSettings.h"
#include "tests/support/StoreObserver.h"

namespace wd::game {
namespace {

using Setting = MySoundSettings::KeyType;

struct Launch {
    explicit Launch(const std::filesystem::path& dir) : field(dir) {
        field.Start([this](Scene& scene, ControlSequence& hub) {
            // As the play field builds them: the settings before the sounds.
            settings = &scene.CreateObject("MySoundSettings").AddComponent<MySoundSettings>();
            hub.soundSettings = settings;
            sound = &content::BuildSoundService(scene);
            hub.sound = sound;
        });
    }
    /// The loudest any playback of `clip` was heard since `from` (an index into the log).
    float Loudest(const std::string& clip, size_t from = 0) const {
        float loudest = -1;
        const auto& entries = field.mixer->entries();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i].clip == clip && entries[i].kind != RecordingMixer::Entry::Kind::Stop)
                loudest = std::max(loudest, entries[i].volume);
        return loudest;
    }
    test::InputWorld field;
    MySound* sound = nullptr;
    MySoundSettings* settings = nullptr;
};

TEST(SoundSettings, MusicOffIsSilentAtOnceAndAtTheNextLaunchAndOnBringsItBack) {
    test::TempFolder dir;
    {
        Launch first(dir.Path());
        first.field.Frames(10);
        ASSERT_GT(first.Loudest("bgm_meadow"), 0.0f);
        const size_t before = first.field.mixer->entries().size();
        first.settings->Toggle(Setting::MusicOn);
        EXPECT_FALSE(first.settings->IsOn(Setting::MusicOn));
        // The tune that plays goes silent now, not at its next start.
        EXPECT_EQ(first.Loudest("bgm_meadow", before), 0.0f);
        EXPECT_TRUE(first.settings->IsOn(Setting::EffectsOn))
            << "the effects are a setting of their own";
    }
    {
        Launch second(dir.Path());
        second.field.Frames(10);
        EXPECT_EQ(second.Loudest("bgm_meadow"), 0.0f) << "stays off at the next launch";
        EXPECT_GT(std::max({second.Loudest("birds1"), second.Loudest("birds2"),
                            second.Loudest("breeze")}),
                  0.0f)
            << "the ambient sounds are effects, still on";
        const size_t before = second.field.mixer->entries().size();
        second.settings->Toggle(Setting::MusicOn);
        EXPECT_GT(second.Loudest("bgm_meadow", before), 0.0f);
    }
}

TEST(SoundSettings, EffectsOffSilencesEveryEffectButNotTheMusic) {
    test::TempFolder dir;
    Launch launch(dir.Path());
    launch.settings->Toggle(Setting::EffectsOn);
    const size_t before = launch.field.mixer->entries().size();
    launch.field.Frames(200);  // ambient sounds every two to three seconds
    launch.sound->PlayCommon(MySound::SoundType::ItemGet);
    int effects = 0;
    const auto& entries = launch.field.mixer->entries();
    for (size_t i = before; i < entries.size(); ++i) {
        if (entries[i].music || entries[i].kind != RecordingMixer::Entry::Kind::Play) continue;
        ++effects;
        EXPECT_EQ(entries[i].volume, 0.0f) << entries[i].Describe();
    }
    EXPECT_GT(effects, 1);
    EXPECT_GT(launch.Loudest("bgm_meadow"), 0.0f);
}

TEST(SoundSettings, WithTheDiskFullAPressStillTurnsTheMusicOffForThePlay) {
    test::TempFolder dir;
    wd::test::StoreObserver disk;
    Launch launch(dir.Path());
    launch.field.Frames(10);
    disk.CutAtCommit(1);  // the disk is full from here on
    const size_t before = launch.field.mixer->entries().size();
    launch.settings->Toggle(Setting::MusicOn);
    EXPECT_FALSE(launch.settings->IsOn(Setting::MusicOn)) << "the label would still say on";
    EXPECT_EQ(launch.Loudest("bgm_meadow", before), 0.0f) << "the music plays on";
    launch.settings->Toggle(Setting::MusicOn);
    EXPECT_TRUE(launch.settings->IsOn(Setting::MusicOn));
    EXPECT_GT(launch.Loudest("bgm_meadow", before), 0.0f);
}

}  // namespace
}  // namespace wd::game
