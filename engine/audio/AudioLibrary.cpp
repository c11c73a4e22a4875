/*
 * Turns a sound name into a shared clip: first a cache lookup, then a search of the folder, then
 * the mixer's Load, whose result is cached. A name that fails throws before anything is cached, so
 * a later request searches again.
 */
#include "engine/audio/AudioLibrary.h"

#include "engine/audio/AudioError.h"
#include "engine/audio/Mixer.h"

namespace wd {

AudioLibrary::AudioLibrary(Mixer& mixer, std::filesystem::path folder)
    : mixer_(mixer), folder_(std::move(folder)) {}

AudioClipPtr AudioLibrary::Fetch(const std::string& name, AudioClip::Kind kind) {
    // The kind is part of the key, so one name fetched as effect and as music gives two clips with
    // separate handles.
    auto key = std::make_pair(name, kind);
    auto found = clips_.find(key);
    if (found != clips_.end()) return found->second;
    AudioClipPtr clip = mixer_.Load(name, FileFor(name), kind);
    clips_.emplace(key, clip);
    return clip;
}

bool AudioLibrary::Prepare(const std::string& name) { return mixer_.Prepare(*Get(name)); }

std::filesystem::path AudioLibrary::FileFor(const std::string& name) const {
    // A name is one file name in the sounds folder: nothing that climbs out of it.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        throw AudioError("sound name \"" + name + "\" is not a plain file name in " +
                         folder_.string());
    std::string tried;
    for (const char* extension : kExtensions) {
        std::filesystem::path file = folder_ / (name + extension);
        std::error_code error;
        // With an error code passed, a path that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, error)) return file;
        tried += (tried.empty() ? "" : " or ") + file.string();
    }
    throw AudioError("no sound \"" + name + "\": found neither " + tried);
}

}  // namespace wd
