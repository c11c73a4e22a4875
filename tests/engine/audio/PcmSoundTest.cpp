// Decoding a sound whole into one block of samples per channel, as the browser's Web Audio
// takes it: WAV read directly, the shipped Ogg tune through stb_vorbis, and broken files
// reported with their name.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioError.h"
#include "engine/audio/PcmSound.h"
#include "engine/audio/SoundFileHeader.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace wd::test {
namespace {

TEST(PcmSound, WavGivesEachChannelItsOwnBlockOfTheTone) {
    const WavShape shapes[] = {{0.25, 8000, 1}, {0.5, 22050, 2}};
    TempFolder dir;
    for (const WavShape& shape : shapes) {
        WriteWav(dir / "tone.wav", shape);
        PcmSound sound = PcmSound::Decode(dir / "tone.wav");
        const int frames = static_cast<int>(std::lround(shape.seconds * shape.rate));
        ASSERT_EQ(sound.channels, shape.channels);
        EXPECT_EQ(sound.sampleRate, shape.rate);
        ASSERT_EQ(sound.frames(), frames);
        // The tone of SoundFiles.h, the same on every channel, scaled to -1..1.
        for (int f : {1, 7, frames / 2, frames - 1}) {
            float expected =
                static_cast<std::int16_t>(3000 * std::sin(f * 2 * M_PI * 440 / shape.rate)) /
                32768.0f;
            for (int c = 0; c < shape.channels; ++c)
                EXPECT_FLOAT_EQ(sound.samples[static_cast<size_t>(c * frames + f)], expected)
                    << "frame " << f;
        }
    }
}

TEST(PcmSound, TheShippedTuneDecodesToItsWholeLength) {
    const std::filesystem::path tune =
        std::filesystem::path(WD_SOURCE_DIR) / "assets/sounds/bgm_meadow.ogg";
    SoundFileHeader header = SoundFileHeader::Read(tune);
    PcmSound sound = PcmSound::Decode(tune);
    EXPECT_EQ(sound.channels, header.channels());
    EXPECT_EQ(sound.sampleRate, header.sampleRate());
    EXPECT_NEAR(sound.frames(), header.lengthSeconds() * header.sampleRate(), 1.0);
    float loudest = 0;
    for (float s : sound.samples) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.05f);
    EXPECT_LE(loudest, 1.0f);
}

TEST(PcmSound, FilesItCannotDecodeAreReportedWithTheirName) {
    TempFolder dir;
    WriteWav(dir / "float.wav", {0.1, 8000, 1, 3});
    std::string tune;
    {
        std::ifstream in(std::filesystem::path(WD_SOURCE_DIR) / "assets/sounds/bgm_meadow.ogg",
                         std::ios::binary);
        tune.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The identification header and last page intact (they pass the header check), the
    // codebooks after them scrambled: nothing can be decoded.
    std::string scrambled = tune;
    for (size_t i = 100; i < 3000; ++i) scrambled[i] = static_cast<char>(i * 7);
    WriteFile(dir / "scrambled.ogg", scrambled);
    for (const char* name : {"float.wav", "scrambled.ogg", "missing.wav"}) {
        try {
            PcmSound sound = PcmSound::Decode(dir / name);
            ADD_FAILURE() << name << " decoded to " << sound.frames() << " frames";
        } catch (const AudioError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace wd::test
