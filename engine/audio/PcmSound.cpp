/*
 * Decodes a WAV or Ogg Vorbis file into one block of floats per channel. PcmSound::Decode picks
 * the format from the header, loads the whole file into memory and passes the bytes to DecodeWav
 * or DecodeOgg. Both scale the samples to interleaved floats and finish in Deinterleave.
 */
#include "engine/audio/PcmSound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/audio/AudioError.h"
#include "engine/audio/SoundFileHeader.h"

namespace wd {
namespace {

using Bytes = std::vector<unsigned char>;

// Built from single bytes, low byte first, so the result does not depend on the machine's byte
// order: the bytes 44 AC (hex) give 0xAC44, which is 44100.
std::uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const unsigned char* p) { return Le16(p) | (Le16(p + 2) << 16); }

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw AudioError("sound file " + file.string() + ": " + why);
}

Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "cannot be read");
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Interleaved samples, already scaled to -1..1, into one block per channel.
PcmSound Deinterleave(int channels, int rate, const std::vector<float>& interleaved) {
    PcmSound sound{channels, rate, std::vector<float>(interleaved.size())};
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    // With two channels and three frames, L0 R0 L1 R1 L2 R2 becomes L0 L1 L2 R0 R1 R2. R1 (f = 1,
    // c = 1) moves from index 1 * 2 + 1 = 3 to 1 * 3 + 1 = 4.
    for (size_t f = 0; f < frames; ++f)
        for (size_t c = 0; c < static_cast<size_t>(channels); ++c)
            sound.samples[c * frames + f] = interleaved[f * static_cast<size_t>(channels) + c];
    return sound;
}

/// The "fmt " and "data" chunks of a RIFF file; other chunks are skipped. The header was
/// checked by SoundFileHeader, so only what decoding needs is looked at again.
PcmSound DecodeWav(const std::filesystem::path& file, const Bytes& bytes) {
    int channels = 0, rate = 0, bits = 0, encoding = 0;
    // Chunks start after the 12-byte RIFF header. Each opens with a 4-byte id and a 4-byte size,
    // so fewer than 8 remaining bytes end the walk.
    for (size_t pos = 12; pos + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(&bytes[pos + 4]);
        const size_t body = pos + 8;
        if (body + size > bytes.size()) Fail(file, "cut short: a chunk runs past the end");
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && size >= 16) {
            encoding = static_cast<int>(Le16(&bytes[body]));
            channels = static_cast<int>(Le16(&bytes[body + 2]));
            rate = static_cast<int>(Le32(&bytes[body + 4]));
            bits = static_cast<int>(Le16(&bytes[body + 14]));
        } else if (std::memcmp(&bytes[pos], "data", 4) == 0) {
            // Encoding 1 is plain PCM. These values stay 0 until a "fmt " chunk is read, so sound
            // data that comes before it is refused too.
            if (encoding != 1 || (bits != 8 && bits != 16) || channels <= 0)
                Fail(file, "only 8- and 16-bit PCM WAV can be decoded");
            const size_t count = size / static_cast<size_t>(bits / 8);
            // Samples of an incomplete last frame are dropped: 7 samples in stereo keep 6.
            std::vector<float> interleaved(count - count % static_cast<size_t>(channels));
            for (size_t i = 0; i < interleaved.size(); ++i) {
                // 8-bit WAV samples are unsigned with silence at 128, so 0 gives -1 and 128 gives
                // 0. 16-bit ones are signed, and the cast restores the sign: 0x8000 becomes
                // -32768, then -1.
                interleaved[i] =
                    bits == 8 ? (bytes[body + i] - 128) / 128.0f
                              : static_cast<std::int16_t>(Le16(&bytes[body + 2 * i])) / 32768.0f;
            }
            return Deinterleave(channels, rate, interleaved);
        }
        // An odd-sized chunk is followed by a pad byte that its size leaves out: a body at 20 of
        // size 5 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    Fail(file, "it has no sound data");
}

PcmSound DecodeOgg(const std::filesystem::path& file, const Bytes& bytes) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &decoded);
    // stb_vorbis allocates the samples with malloc. Taking ownership before the check below frees
    // them on every way out, exceptions included.
    std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames < 0 || channels <= 0) Fail(file, "its Ogg Vorbis stream cannot be decoded");
    // The decoder counts frames per channel, so the total is frames times channels.
    std::vector<float> interleaved(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < interleaved.size(); ++i) interleaved[i] = decoded[i] / 32768.0f;
    return Deinterleave(channels, rate, interleaved);
}

}  // namespace

PcmSound PcmSound::Decode(const std::filesystem::path& file) {
    const SoundFileHeader header = SoundFileHeader::Read(file);
    const Bytes bytes = ReadAll(file);
    return header.format() == SoundFileHeader::Format::Wav ? DecodeWav(file, bytes)
                                                           : DecodeOgg(file, bytes);
}

}  // namespace wd
