#pragma once
// The game's sounds by name, from the sounds folder of the assets ("pop" is pop.wav, else
// pop.ogg). Each is loaded once, through the mixer, and shared by every source that plays
// it; its sound is decoded at Prepare or at its first play. A service of the engine, registered
// after the mixer it loads through.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace wd {

class Mixer;

class AudioLibrary {
public:
    /// The extensions tried for a name, in this order.
    static constexpr const char* kExtensions[] = {".wav", ".ogg"};

    /// Clips from `folder`, loaded through `mixer`, which must outlive the library.
    AudioLibrary(Mixer& mixer, std::filesystem::path folder);

    /// The effect clip `name`, loaded on first use. Throws AudioError naming the files
    /// looked for when none exists, or naming the file that cannot be decoded; ask for
    /// every sound at start-up or in scene builders, never in a frame's steps.
    AudioClipPtr Get(const std::string& name) { return Fetch(name, AudioClip::Kind::Effect); }
    /// The same for a tune streamed on the music track.
    AudioClipPtr GetMusic(const std::string& name) { return Fetch(name, AudioClip::Kind::Music); }
    /// The effect `name`, got and decoded now (see Mixer::Prepare): false when its sound
    /// cannot be decoded. Throws as Get does.
    bool Prepare(const std::string& name);

    const std::filesystem::path& folder() const { return folder_; }

private:
    AudioClipPtr Fetch(const std::string& name, AudioClip::Kind kind);
    /// The first existing file for the name.
    std::filesystem::path FileFor(const std::string& name) const;

    Mixer& mixer_;
    std::filesystem::path folder_;
    std::map<std::pair<std::string, AudioClip::Kind>, AudioClipPtr> clips_;
};

}  // namespace wd
