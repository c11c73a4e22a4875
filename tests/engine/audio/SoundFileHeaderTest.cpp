// Reading a sound file's format and length without decoding it, and the errors a broken
// sound file gives: each names the file, so a bad asset is found at once.
#include <gtest/gtest.h>

#include "engine/audio/AudioError.h"
#include "engine/audio/SoundFileHeader.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace wd::test {
namespace {

TEST(SoundFileHeader, WavLengthComesFromItsDataAndRate) {
    // Each shape is seconds, rate and channels. The stereo one catches a length that ignores the
    // channel count: its 0.5 s would come out as 1 s.
    const WavShape shapes[] = {{0.25, 8000, 1}, {1.5, 22050, 1}, {0.5, 44100, 2}};
    TempFolder dir;
    for (const WavShape& shape : shapes) {
        WriteWav(dir / "tone.wav", shape);
        SoundFileHeader header = SoundFileHeader::Read(dir / "tone.wav");
        EXPECT_EQ(header.format(), SoundFileHeader::Format::Wav);
        EXPECT_EQ(header.sampleRate(), shape.rate);
        EXPECT_EQ(header.channels(), shape.channels);
        EXPECT_NEAR(header.lengthSeconds(), shape.seconds, 1e-4);
    }
}

TEST(SoundFileHeader, SkipsChunksBeforeTheSoundData) {
    // Editors put LIST chunks (with odd sizes, padded) between the format and the data.
    std::string wav = WavBytes({0.5, 8000, 1});
    std::string list = "LIST";
    // The size field says 5, in four little-endian bytes, but the body takes 6 with the zero added
    // below, because RIFF chunks are padded to an even length. A reader that skips just 5 bytes
    // lands on the padding and misses the data chunk.
    PutLe(list, 5, 4);
    list += "abcde";
    list += '\0';
    // The first 36 bytes are the 12 of the RIFF header and the 24 of the format chunk, so the new
    // chunk lands right before the data chunk.
    wav.insert(36, list);
    TempFolder dir;
    WriteFile(dir / "tagged.wav", wav);
    EXPECT_NEAR(SoundFileHeader::Read(dir / "tagged.wav").lengthSeconds(), 0.5, 1e-4);
}

TEST(SoundFileHeader, BrokenFilesAreReportedWithTheirName) {
    std::string whole = WavBytes({0.5, 8000, 1});
    std::string noData = whole.substr(0, 36);  // the RIFF and format headers only
    std::string opus = "OggS";
    // Completes one Ogg page header: 22 zero bytes, a count of one segment, and that segment's
    // length, 0x13 or 19 bytes. The container is therefore recognisable, and it is the "OpusHead"
    // packet inside that must be refused.
    opus += std::string(22, '\0') + '\x01' + '\x13' + "OpusHead" + std::string(40, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // The last text of each case is a part of the message expected. A file that ends inside its
    // sound data and one that ends before it get different messages.
    const Case cases[] = {
        {"empty.wav", "", "too short"},
        {"notes.wav", "these are not the sounds you are looking for", "neither a WAV"},
        {"cut.wav", whole.substr(0, whole.size() / 2), "cut short"},
        {"nodata.wav", noData, "no sound data"},
        {"voice.ogg", opus, "not Ogg Vorbis"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        WriteFile(dir / c.name, c.bytes);
        try {
            SoundFileHeader::Read(dir / c.name);
            // Reached only when Read does not throw. The failure is noted and the remaining cases
            // still run.
            ADD_FAILURE() << c.name << " was read";
        } catch (const AudioError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find((dir / c.name).string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(SoundFileHeader, MissingFileIsReportedWithItsName) {
    TempFolder dir;
    EXPECT_THROW(
        {
            try {
                SoundFileHeader::Read(dir / "gone.wav");
            } catch (const AudioError& e) {
                EXPECT_NE(std::string(e.what()).find("gone.wav: no such file"), std::string::npos);
                // Passed on after its text is checked, because EXPECT_THROW has to see the
                // AudioError leave the block.
                throw;
            }
        },
        AudioError);
}

}  // namespace
}  // namespace wd::test
