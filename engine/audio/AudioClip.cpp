/*
 * Stores what the loading mixer passes in; the constructor opens no file and checks no value.
 */
#include "engine/audio/AudioClip.h"

namespace wd {

AudioClip::AudioClip(std::string name, std::filesystem::path file, Kind kind, double lengthSeconds,
                     std::uint32_t handle)
    : name_(std::move(name)),
      file_(std::move(file)),
      kind_(kind),
      lengthSeconds_(lengthSeconds),
      handle_(handle) {}

}  // namespace wd
