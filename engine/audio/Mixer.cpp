#include "engine/audio/Mixer.h"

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

}  // namespace wd
