// Audio sources in a real scene with the recording mixer: what plays on start, that a
// disabled or hidden source is silent, the loop flag and volume reaching the mixer, Stop,
// and one-shots that end by themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace wd::test {
namespace {

using Lines = std::vector<std::string>;

class AudioSourceScene : public ::testing::Test {
protected:
    AudioSourceScene() {
        WriteWav(sounds / "pop.wav", {0.1});
        WriteWav(sounds / "meow.wav", {0.5});
        WriteWav(sounds / "tune.wav", {2.0});
        // The mixer takes its time from the engine, asked anew through the lambda, so how long a
        // sound lasts depends on the frames a test runs and not on real time. It is registered
        // under its base type Mixer, which is why played() has to cast back.
        mixer = &engine.services().Set<Mixer>(
            std::make_unique<RecordingMixer>([this] { return engine.time().time(); }));
        library = &engine.services().Set(std::make_unique<AudioLibrary>(*mixer, sounds.Path()));
    }

    /// Starts scene "T" with one object "Speaker" holding a source of `clip` that `setUp`
    /// configures, and runs a frame.
    AudioSource& Start(const std::string& clip, std::function<void(AudioSource&)> setUp) {
        // The callback copies clip and setUp, so it does not depend on the parameters of Start
        // still existing. The library is reached through the fixture.
        engine.scenes().Register("T", [&, clip, setUp](Scene& s) {
            auto& source = s.CreateObject("Speaker").AddComponent<AudioSource>();
            source.SetClip(library->Get(clip));
            setUp(source);
        });
        Scene& scene = engine.StartScene("T");
        // This frame counts towards the time a sound has played: a test that starts a sound on
        // start and then runs three frames is four frames in.
        engine.RunFixedFrame();
        return *scene.Find("Speaker")->GetComponent<AudioSource>();
    }
    // Has to find the object while it is inactive too, since a test hides it and then fetches it
    // here again to show it.
    SceneObject& speaker() { return *engine.activeScene()->Find("Speaker", true); }
    // The cast is unchecked. It holds because the constructor registers a RecordingMixer and
    // nothing here replaces it.
    Lines played() const { return static_cast<RecordingMixer*>(mixer)->Lines(); }

    TempFolder sounds;
    Engine engine;
    // Both pointers only refer to objects the engine's services own, and they are set in the
    // constructor body, once the engine exists.
    Mixer* mixer = nullptr;
    AudioLibrary* library = nullptr;
};

TEST_F(AudioSourceScene, PlayOnStartPlaysWithItsVolumeAndLoopEachTimeItIsShown) {
    Start("tune", [](AudioSource& s) {
        s.SetPlayOnStart(true);
        s.SetLoop(true);
        s.SetVolume(0.5f);
    });
    // Each play line gives the clip's name, the volume to two decimals, and "loop" or "once"; a
    // clip of kind Music adds "music" at the end.
    EXPECT_EQ(played(), (Lines{"play tune 0.50 loop"}));
    // The tune on a child of the ambient sounds is muted with its parent, and comes back.
    speaker().SetActive(false);
    // Play on start applies each time the object is shown again, not just when the scene starts,
    // so a second play line follows the stop.
    speaker().SetActive(true);
    EXPECT_EQ(played(), (Lines{"play tune 0.50 loop", "stop tune", "play tune 0.50 loop"}));
}

TEST_F(AudioSourceScene, WithoutPlayOnStartNothingPlaysUntilAsked) {
    AudioSource& source = Start("pop", [](AudioSource&) {});
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_EQ(played(), (Lines{"play pop 1.00 once"}));
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceScene, DisabledSourceIsSilentAndDisablingStopsIt) {
    AudioSource& source = Start("tune", [](AudioSource& s) {
        s.SetPlayOnStart(true);
        s.SetEnabled(false);
    });
    // Neither play on start nor this direct call may reach the mixer while the source is disabled,
    // hence the empty record.
    source.Play();
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(source.isPlaying());

    source.SetEnabled(true);  // shown: plays on start
    EXPECT_TRUE(source.isPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(played(), (Lines{"play tune 1.00 once", "stop tune"}));
}

TEST_F(AudioSourceScene, SourceOnInactiveObjectIsSilent) {
    AudioSource& source = Start("pop", [](AudioSource&) {});
    speaker().SetActive(false);
    source.Play();
    EXPECT_TRUE(played().empty());
}

TEST_F(AudioSourceScene, PlayRestartsAndStopEndsOnce) {
    AudioSource& source = Start("meow", [](AudioSource&) {});
    source.Play();
    // Play on a sounding source stops the old play first, so a stop line stands between the two
    // play lines. Of the two Stop calls below only the first finds something to end, and the
    // second records nothing.
    source.Play();
    source.Stop();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(played(),
              (Lines{"play meow 1.00 once", "stop meow", "play meow 1.00 once", "stop meow"}));
}

TEST_F(AudioSourceScene, PlayOneShotLetsWhatStillSoundsPlayOnAndStopEndsEveryPlay) {
    AudioSource& source = Start("meow", [](AudioSource&) {});
    source.PlayOneShot();
    // One frame is about 0.017 s, far less than the 0.5 s of meow, so the first play still sounds
    // when the second begins. Unlike Play, PlayOneShot records no stop between them.
    engine.RunFixedFrame();
    source.PlayOneShot();
    EXPECT_EQ(played(), (Lines{"play meow 1.00 once", "play meow 1.00 once"}));
    source.SetVolume(0.5f);
    // Two play lines plus one volume line for each of the two plays make four.
    EXPECT_EQ(played().size(), 4u) << "the volume reaches both plays";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(played(), (Lines{"play meow 1.00 once", "play meow 1.00 once", "volume meow 0.50",
                               "volume meow 0.50", "stop meow", "stop meow"}));
}

TEST_F(AudioSourceScene, HidingASourceEndsThePlaysThatOverlap) {
    AudioSource& source = Start("meow", [](AudioSource&) {});
    source.PlayOneShot();
    source.PlayOneShot();
    // One call ends both plays, and each gets its own stop line.
    speaker().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(played(),
              (Lines{"play meow 1.00 once", "play meow 1.00 once", "stop meow", "stop meow"}));
}

TEST_F(AudioSourceScene, OneShotEndsAfterItsLengthWhileALoopGoesOn) {
    AudioSource& oneShot = Start("pop", [](AudioSource& s) { s.SetPlayOnStart(true); });
    // The second source sits on the same object with the same clip, so the loop flag is what makes
    // their endings differ.
    auto& looping = speaker().AddComponent<AudioSource>();
    looping.SetClip(library->Get("pop"));
    looping.SetLoop(true);
    looping.Play();
    for (int frame = 0; frame < 3; ++frame) engine.RunFixedFrame();
    EXPECT_TRUE(oneShot.isPlaying());  // 4 frames: 0.067 s of its 0.1 s
    // Three more frames make seven, about 0.117 s, which is past the 0.1 s of pop. The one-shot
    // then reports its end without any call to Stop.
    for (int frame = 0; frame < 3; ++frame) engine.RunFixedFrame();
    EXPECT_FALSE(oneShot.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
}

TEST_F(AudioSourceScene, VolumeIsClampedAndReachesWhatPlays) {
    AudioSource& source = Start("tune", [](AudioSource& s) { s.SetPlayOnStart(true); });
    // Clamped to 1.00, the volume it already had, yet a volume line is still recorded. The -1 that
    // follows is clamped to 0.00.
    source.SetVolume(2.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    EXPECT_EQ(played(), (Lines{"play tune 1.00 once", "volume tune 1.00", "volume tune 0.00"}));
}

TEST_F(AudioSourceScene, DestroyingTheObjectStopsItsSound) {
    Start("tune", [](AudioSource& s) {
        s.SetPlayOnStart(true);
        s.SetLoop(true);
    });
    engine.activeScene()->Destroy(speaker());
    // The stop is checked only after another frame, so the test does not require the sound to end
    // within the Destroy call itself.
    engine.RunFixedFrame();
    EXPECT_EQ(played(), (Lines{"play tune 1.00 loop", "stop tune"}));
}

TEST_F(AudioSourceScene, AnotherTuneTakesOverTheMusicTrack) {
    AudioSource& first = Start("tune", [](AudioSource&) {});
    // Start gave this source the clip from Get. Both sources need clips from GetMusic here,
    // because sharing one track is a rule for music: the effects in the tests above overlap
    // freely.
    first.SetClip(library->GetMusic("tune"));
    first.SetLoop(true);
    auto& second = speaker().AddComponent<AudioSource>();
    second.SetClip(library->GetMusic("meow"));
    first.Play();
    second.Play();
    // The first source was never told to stop. It has to learn from the mixer that the second tune
    // ended its play.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(played(),
              (Lines{"play tune 1.00 loop music", "stop tune", "play meow 1.00 once music"}));
}

TEST(AudioSourceWithoutMixer, StaysSilent) {
    TempFolder sounds;
    WriteWav(sounds / "pop.wav");
    // Serves only to load the clip and is never registered with the engine. Its empty record at
    // the end shows that a source does not fall back on the mixer its clip came from.
    RecordingMixer loader;
    AudioClipPtr pop = loader.Load("pop", sounds / "pop.wav");
    Engine engine;
    // The callback refers to pop by reference, which works because pop is declared before the
    // engine and outlives it.
    engine.scenes().Register("T", [&](Scene& s) {
        auto& source = s.CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(pop);
        source.SetPlayOnStart(true);
    });
    Scene& scene = engine.StartScene("T");
    engine.RunFixedFrame();
    auto& source = *scene.Find("Speaker")->GetComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(loader.entries().empty());
}

}  // namespace
}  // namespace wd::test
