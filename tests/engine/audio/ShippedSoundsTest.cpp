// Every sound the game ships decodes on the real mixer, through the library, by its name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SdlMixer.h"

namespace wd::test {
namespace {

TEST(ShippedSounds, EveryFileLoadsAsEffectAndTheTunesAsMusic) {
    const std::filesystem::path folder = WD_SOURCE_DIR "/assets/sounds";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs an open device
    auto mixer = SdlMixer::Open({});
    ASSERT_TRUE(mixer->audible());
    AudioLibrary library(*mixer, folder);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(entry.path().string());
        AudioClipPtr clip = library.Get(name);
        EXPECT_EQ(clip->file(), entry.path());
        EXPECT_GT(clip->lengthSeconds(), 0.05);
        if (entry.path().extension() == ".ogg") {
            EXPECT_GT(library.GetMusic(name)->lengthSeconds(), 1.0);
        }
        ++count;
    }
    EXPECT_GT(count, 0) << "no sounds in " << folder;
}

}  // namespace
}  // namespace wd::test
