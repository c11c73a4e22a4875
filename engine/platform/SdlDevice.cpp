/*
 * Answers the engine's device questions with SDL, passing touch detection to SdlEvents and sound
 * output to SdlMixer.
 */
#include "engine/audio/SdlMixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlEvents.h"

namespace wd::device {

bool HasTouchScreen() { return SdlEvents::TouchDevicePresent(); }

std::unique_ptr<Mixer> OpenSoundOutput(const std::function<void(const std::string& line)>& log,
                                       int sampleRate) {
    return SdlMixer::Open(log, sampleRate);
}

}  // namespace wd::device
