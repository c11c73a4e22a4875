#pragma once
// A sound that cannot be used: a missing file, one that is not WAV or Ogg Vorbis, or one the
// mixer cannot decode. The message names the file. Thrown while sounds are loaded at start-up
// and by scene builders, never from a frame's steps.
#include <stdexcept>

namespace wd {

class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wd
