#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "InputWorld.h"
#include "engine/audio/AudioSource.h"
#include "game/input/MySound.h"

namespace wd::game {
namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        field.Start([this](Scene& scene, ControlSequence& hub) {
            sound = &content::BuildSoundService(scene);
            sound->soundRandomMin = sound->soundRandomMax = 0.5f;
            hub.sound = sound;
        });
    }
    /// When each ambient sound started.
    std::vector<double> AmbientTimes() const {
        const std::set<std::string> ambient = {"birds1", "birds2", "breeze"};
        std::vector<double> times;
        for (const auto& e : field.mixer->entries())
            if (e.kind == RecordingMixer::Entry::Kind::Play && ambient.count(e.clip))
                times.push_back(e.time);
        return times;
    }

    test::TempFolder dir;
    test::InputWorld field{dir.Path()};
    MySound* sound = nullptr;
};

TEST_F(SoundTest, EqualBoundsGiveAFixedIntervalFromTheFirstFrame) {
    field.Frames(179);
    const std::vector<double> times = AmbientTimes();
    ASSERT_EQ(times.size(), 6u);
    EXPECT_NEAR(times[0], 1 / 60.0, 1e-6);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], times[1] - times[0], 1e-6);
    EXPECT_NEAR(times[1] - times[0], 0.5, 1 / 30.0);
    // The meadow tune started by itself, looping on the music track.
    EXPECT_EQ(field.Plays("bgm_meadow"), 1);
}

TEST_F(SoundTest, ADisabledServiceHoldsItsTimer) {
    field.Frames(20);
    const double before = AmbientTimes().back();
    sound->SetEnabled(false);
    field.Frames(120);
    EXPECT_EQ(AmbientTimes().back(), before);
    sound->SetEnabled(true);
    field.Frames(60);
    const std::vector<double> times = AmbientTimes();
    ASSERT_GE(times.size(), 3u);
    // The two seconds off are added to the interval that was running, not restarted.
    EXPECT_NEAR(times[1] - times[0], 2.0 + (times[2] - times[1]), 1e-6);
}

TEST_F(SoundTest, AGustAskedForAgainBeforeItHasBlownOverIsNotCutOff) {
    // The breeze lasts longer than the pause between two ambient sounds.
    const Ref<AudioSource> breeze = sound->audioArray.at(2);
    ASSERT_EQ(breeze->clip()->name(), "breeze");
    sound->audioArray = {breeze};
    field.Frames(179);
    EXPECT_EQ(AmbientTimes().size(), 6u);
    for (const std::string& line : field.mixer->Lines())
        EXPECT_NE(line, "stop breeze") << "a gust cut off mid-way";
    // Every gust still blowing ends with the service's sounds.
    breeze->Stop();
    EXPECT_FALSE(breeze->isPlaying());
}

}  // namespace
}  // namespace wd::game
