// Every sound the game ships decodes on the real mixer, through the library, by its name, and
// is authored at the rate the game mixes at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SdlMixer.h"
#include "engine/audio/SoundFileHeader.h"

namespace wd::test {
namespace {

TEST(ShippedSounds, EveryFileLoadsAsEffectAndTheTunesAsMusic) {
    const std::filesystem::path folder = WD_SOURCE_DIR "/assets/sounds";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs an open device
    constexpr int kGameRate = 22050;  // as content::kSoundSampleRate, which the app opens with
    auto mixer = SdlMixer::Open({}, kGameRate);
    ASSERT_TRUE(mixer->audible());
    AudioLibrary library(*mixer, folder);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(entry.path().string());
        AudioClipPtr clip = library.Get(name);
        EXPECT_EQ(clip->file(), entry.path());
        EXPECT_GT(clip->lengthSeconds(), 0.05);
        EXPECT_TRUE(mixer->Prepare(*clip));
        // Another rate would have every effect resampled as it decodes.
        EXPECT_EQ(SoundFileHeader::Read(entry.path()).sampleRate(), kGameRate);
        if (entry.path().extension() == ".ogg") {
            AudioClipPtr tune = library.GetMusic(name);
            EXPECT_GT(tune->lengthSeconds(), 1.0);
            EXPECT_TRUE(mixer->Prepare(*tune));
        }
        ++count;
    }
    EXPECT_GT(count, 0) << "no sounds in " << folder;
}

}  // namespace
}  // namespace wd::test
