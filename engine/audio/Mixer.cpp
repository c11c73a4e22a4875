#include "engine/audio/Mixer.h"

#include <algorithm>
#include <memory>

#include "engine/audio/SoundFileHeader.h"

namespace wd {

AudioClipPtr Mixer::Load(const std::string& name, const std::filesystem::path& file,
                         AudioClip::Kind kind) {
    // The header is read by every mixer, so a broken file stops the start even when muted.
    SoundFileHeader header = SoundFileHeader::Read(file);
    auto clip =
        std::make_shared<const AudioClip>(name, file, kind, header.lengthSeconds(), ++lastHandle_);
    Decode(*clip);
    return clip;
}

void Mixer::SetKindVolume(AudioClip::Kind kind, float volume) {
    kindVolumes_[static_cast<size_t>(kind)] = std::clamp(volume, 0.0f, 1.0f);
    KindVolumeChanged(kind);
}

float Mixer::Heard(AudioClip::Kind kind, float volume) const {
    return std::clamp(volume, 0.0f, 1.0f) * kindVolume(kind);
}

}  // namespace wd
