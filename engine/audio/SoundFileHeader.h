#pragma once
// What a sound file's header says: its format and length. Read without decoding, so clips
// have a length (and a broken file is caught) even when the game runs muted.
#include <filesystem>

namespace wd {

class SoundFileHeader {
public:
    enum class Format { Wav, OggVorbis, Max };

    /// Reads the header of a WAV or Ogg Vorbis file (told apart by their first bytes, not
    /// by the file name). Throws AudioError naming the file when it is missing, unreadable,
    /// of another format, or cut short.
    static SoundFileHeader Read(const std::filesystem::path& file);

    SoundFileHeader(Format format, int sampleRate, int channels, double lengthSeconds)
        : format_(format),
          sampleRate_(sampleRate),
          channels_(channels),
          lengthSeconds_(lengthSeconds) {}

    Format format() const { return format_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    double lengthSeconds() const { return lengthSeconds_; }

private:
    Format format_;
    int sampleRate_;
    int channels_;
    double lengthSeconds_;
};

}  // namespace wd
