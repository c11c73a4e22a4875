#pragma once
// A sound file decoded whole into floating-point samples, one block per channel, as Web Audio
// takes them: WAV (8- or 16-bit PCM) read directly, Ogg Vorbis through stb_vorbis.
#include <filesystem>
#include <vector>

namespace wd {

struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    /// Channel after channel, each `frames()` samples in -1..1.
    std::vector<float> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }

    /// Decodes the file. Throws AudioError naming the file when it cannot be read or decoded.
    static PcmSound Decode(const std::filesystem::path& file);
};

}  // namespace wd
