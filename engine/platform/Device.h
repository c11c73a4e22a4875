#pragma once
// What the device the game runs on offers, answered by the platform it was built for: SDL on
// the desktop (SdlDevice.cpp), the page in the browser build (web/WebDevice.cpp).
#include <functional>
#include <memory>
#include <string>

namespace wd {

class Mixer;

namespace device {

/// Whether the device has a touch screen.
bool HasTouchScreen();

/// The device's sound output, mixing at `sampleRate` where the platform mixes itself (the
/// sounds' own rate: see SdlMixer::Open). When none opens the game goes on muted: `log` gets
/// one line saying why and a SilentMixer is returned.
std::unique_ptr<Mixer> OpenSoundOutput(const std::function<void(const std::string& line)>& log,
                                       int sampleRate);

}  // namespace device
}  // namespace wd
