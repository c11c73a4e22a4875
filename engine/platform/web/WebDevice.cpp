// The device in the browser: touch from the page, sound through Web Audio.
#include "engine/audio/web/WebAudioMixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/web/WebEvents.h"

namespace wd::device {

bool HasTouchScreen() { return WebEvents::TouchScreenPresent(); }

// The page's audio context mixes at its own rate and takes each sound at the sound's.
std::unique_ptr<Mixer> OpenSoundOutput(const std::function<void(const std::string& line)>& log,
                                       int /*sampleRate*/) {
    return WebAudioMixer::Open(log);
}

}  // namespace wd::device
