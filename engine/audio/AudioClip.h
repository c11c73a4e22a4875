#pragma once
// A sound the game can play: its name ("pop"), the file it came from, its length and the
// mixer's handle to the decoded data. Clips are made by Mixer::Load and shared by pointer:
// the library keeps one per name and every audio source playing it holds the same one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace wd {

class AudioClip {
public:
    enum class Kind {
        Effect,  ///< decoded whole, played on a channel; many at once
        Music,   ///< streamed on the mixer's one music track (the background tune)
        Max
    };

    AudioClip(std::string name, std::filesystem::path file, Kind kind, double lengthSeconds,
              std::uint32_t handle);

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    Kind kind() const { return kind_; }
    /// Length of one pass through the sound, in seconds, read from the file's header.
    double lengthSeconds() const { return lengthSeconds_; }
    /// The loading mixer's number for the decoded data; meaningless to any other mixer.
    std::uint32_t handle() const { return handle_; }

private:
    std::string name_;
    std::filesystem::path file_;
    Kind kind_;
    double lengthSeconds_;
    std::uint32_t handle_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace wd
