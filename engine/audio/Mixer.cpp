/*
 * Holds the part of playing that backends share. Load reads a file's header and hands out a
 * handle, Prepare decodes once per handle and remembers the outcome, and Play starts only a clip
 * that Prepare accepts. Backends supply Decode, Start and KindVolumeChanged.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/audio/AudioError.h"
#include "engine/audio/SoundFileHeader.h"

namespace wd {

AudioClipPtr Mixer::Load(const std::string& name, const std::filesystem::path& file,
                         AudioClip::Kind kind) {
    // The header is read by every mixer, so a broken file stops the start even when muted.
    SoundFileHeader header = SoundFileHeader::Read(file);
    auto clip =
        std::make_shared<const AudioClip>(name, file, kind, header.lengthSeconds(), ++lastHandle_);
    // Handles start at 1, so the table needs one entry more than the last handle: after three
    // loads it has four. Growing it keeps the states of earlier clips.
    decodings_.resize(lastHandle_ + 1, Decoding::Pending);
    return clip;
}

bool Mixer::Prepare(const AudioClip& clip) {
    if (clip.handle() >= decodings_.size()) return false;  // not one this mixer loaded
    Decoding& decoding = decodings_[clip.handle()];
    if (decoding == Decoding::Pending) {
        try {
            Decode(clip);
            decoding = Decoding::Done;
        } catch (const AudioError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            // A failure is remembered, so later plays neither decode nor report again.
            decoding = Decoding::Failed;
        }
    }
    return decoding == Decoding::Done;
}

Mixer::PlaybackId Mixer::Play(const AudioClip& clip, float volume, bool loop) {
    return Prepare(clip) ? Start(clip, volume, loop) : kNoPlayback;
}

void Mixer::SetKindVolume(AudioClip::Kind kind, float volume) {
    kindVolumes_[static_cast<size_t>(kind)] = std::clamp(volume, 0.0f, 1.0f);
    KindVolumeChanged(kind);
}

// For example, a volume of 0.5 under a kind volume of 0.5 is heard at 0.25.
float Mixer::Heard(AudioClip::Kind kind, float volume) const {
    return std::clamp(volume, 0.0f, 1.0f) * kindVolume(kind);
}

}  // namespace wd
