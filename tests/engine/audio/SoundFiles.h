#pragma once
// Sound files written by the tests themselves: tiny WAVs of a known length, and files
// broken in the ways shipped sounds break.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace wd::test {

struct WavShape {
    double seconds = 0.1;
    int rate = 8000;
    int channels = 1;
    int formatTag = 1;  ///< 1 is plain PCM; other numbers make a file no decoder takes
};

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

/// The bytes of a 16-bit WAV: a quiet 440 Hz tone of the given shape.
inline std::string WavBytes(const WavShape& shape) {
    std::uint32_t frames = static_cast<std::uint32_t>(std::lround(shape.seconds * shape.rate));
    std::uint32_t blockAlign = 2 * shape.channels;
    std::uint32_t dataSize = frames * blockAlign;
    std::string out = "RIFF";
    PutLe(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, shape.formatTag, 2);
    PutLe(out, shape.channels, 2);
    PutLe(out, shape.rate, 4);
    PutLe(out, shape.rate * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataSize, 4);
    for (std::uint32_t f = 0; f < frames; ++f) {
        auto sample = static_cast<std::int16_t>(3000 * std::sin(f * 2 * M_PI * 440 / shape.rate));
        for (int c = 0; c < shape.channels; ++c) PutLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void WriteWav(const std::filesystem::path& file, const WavShape& shape = {}) {
    WriteFile(file, WavBytes(shape));
}

}  // namespace wd::test
