// The SDL2_mixer backend on SDL's dummy audio driver (a real device that plays into
// nothing, in real time): clips decode, play, end, loop and stop; and with no device at
// all the game goes on muted with one log line.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/AudioError.h"
#include "engine/audio/SdlMixer.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace wd::test {
namespace {

using Lines = std::vector<std::string>;

/// Opens the mixer on the named SDL audio driver, collecting what it logs.
class SdlMixerOn : public ::testing::Test {
protected:
    std::unique_ptr<Mixer> Open(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        // Any rate does for these tests: a desktop device's usual one.
        return SdlMixer::Open([this](const std::string& line) { log.push_back(line); }, 44100);
    }
    void TearDown() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    static void Wait(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    TempFolder dir;
    Lines log;
};

TEST_F(SdlMixerOn, DummyDriverPlaysAndStops) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer->audible()) << (log.empty() ? "" : log[0]);
    EXPECT_TRUE(log.empty());
    WriteWav(dir / "meow.wav", {1.0, 22050, 1});
    AudioClipPtr meow = mixer->Load("meow", dir / "meow.wav");
    EXPECT_NEAR(meow->lengthSeconds(), 1.0, 1e-4);

    Mixer::PlaybackId id = mixer->Play(*meow, 0.5f, false);
    ASSERT_NE(id, Mixer::kNoPlayback);
    EXPECT_TRUE(mixer->IsPlaying(id));
    mixer->Stop(id);
    EXPECT_FALSE(mixer->IsPlaying(id));
}

TEST_F(SdlMixerOn, TheEffectsVolumeScalesWhatSoundsAtOnceAndWhatStartsLater) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer->audible());
    WriteWav(dir / "purr.wav", {1.0, 22050, 1});
    AudioClipPtr purr = mixer->Load("purr", dir / "purr.wav");
    const Mixer::PlaybackId sounding = mixer->Play(*purr, 1.0f, true);
    // The channel's SDL2_mixer volume, read back (-1 asks without changing it).
    auto channelVolume = [] {
        int loudest = 0;
        for (int channel = 0; channel < SdlMixer::kChannels; ++channel)
            loudest = std::max(loudest, Mix_Volume(channel, -1) * (Mix_Playing(channel) ? 1 : 0));
        return loudest;
    };
    EXPECT_EQ(channelVolume(), MIX_MAX_VOLUME);
    mixer->SetKindVolume(AudioClip::Kind::Effect, 0.0f);
    EXPECT_EQ(channelVolume(), 0);
    EXPECT_TRUE(mixer->IsPlaying(sounding)) << "silenced, not stopped";
    mixer->Play(*purr, 1.0f, true);
    EXPECT_EQ(channelVolume(), 0);
    mixer->SetKindVolume(AudioClip::Kind::Effect, 0.5f);
    EXPECT_EQ(channelVolume(), MIX_MAX_VOLUME / 2);
}

TEST_F(SdlMixerOn, OneShotEndsByItselfAndALoopDoesNot) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer->audible());
    WriteWav(dir / "pop.wav", {0.05, 22050, 1});
    AudioClipPtr pop = mixer->Load("pop", dir / "pop.wav");
    Mixer::PlaybackId once = mixer->Play(*pop, 1.0f, false);
    Mixer::PlaybackId looping = mixer->Play(*pop, 1.0f, true);
    Wait(0.5);
    EXPECT_FALSE(mixer->IsPlaying(once));
    EXPECT_TRUE(mixer->IsPlaying(looping));
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(looping));
}

TEST_F(SdlMixerOn, ChannelReusedByALaterSoundLeavesTheOldPlaybackEnded) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer->audible());
    WriteWav(dir / "pop.wav", {0.05, 22050, 1});
    AudioClipPtr pop = mixer->Load("pop", dir / "pop.wav");
    Mixer::PlaybackId first = mixer->Play(*pop, 1.0f, false);
    Wait(0.3);
    Mixer::PlaybackId second = mixer->Play(*pop, 1.0f, true);
    mixer->Stop(first);  // must not cut off the sound now on its channel
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
}

TEST_F(SdlMixerOn, MusicTrackHoldsOneTune) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer->audible());
    WriteWav(dir / "tune.wav", {2.0, 22050, 2});
    AudioClipPtr a = mixer->Load("a", dir / "tune.wav", AudioClip::Kind::Music);
    AudioClipPtr b = mixer->Load("b", dir / "tune.wav", AudioClip::Kind::Music);
    Mixer::PlaybackId first = mixer->Play(*a, 1.0f, true);
    Mixer::PlaybackId second = mixer->Play(*b, 0.3f, true);
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->StopMusic();
    EXPECT_FALSE(mixer->IsPlaying(second));
}

TEST_F(SdlMixerOn, UndecodableSoundNamesItsFile) {
    auto mixer = Open("dummy");
    ASSERT_TRUE(mixer->audible());
    WavShape strange;
    strange.formatTag = 0x7777;  // a header that reads fine, in an encoding nobody decodes
    WriteWav(dir / "odd.wav", strange);
    // Its header is all a load reads; the sound is found undecodable when it is prepared,
    // said once, and then stays silent.
    AudioClipPtr odd = mixer->Load("odd", dir / "odd.wav");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(mixer->Prepare(*odd));
    EXPECT_EQ(mixer->Play(*odd, 1.0f, false), Mixer::kNoPlayback);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string expected = (dir / "odd.wav").string() + ": cannot be decoded";
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    EXPECT_EQ(said.find(expected), said.rfind(expected)) << "said more than once: " << said;
}

TEST_F(SdlMixerOn, NoDeviceGoesOnMuted) {
    auto mixer = Open("no-such-sound-driver");
    EXPECT_FALSE(mixer->audible());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("muted"), std::string::npos) << log[0];

    WriteWav(dir / "pop.wav");
    AudioClipPtr pop = mixer->Load("pop", dir / "pop.wav");
    EXPECT_EQ(mixer->Play(*pop, 1.0f, true), Mixer::kNoPlayback);
    EXPECT_THROW(mixer->Load("gone", dir / "gone.wav"), AudioError);
}

TEST_F(SdlMixerOn, OpensAgainAfterClosing) {
    Open("dummy").reset();
    auto mixer = Open("dummy");
    EXPECT_TRUE(mixer->audible());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace wd::test
