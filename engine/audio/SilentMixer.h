#pragma once
// The game muted: used when no audio device opens and in headless runs. Clips still load
// (their files are checked), every Play starts nothing, and nothing crashes.
#include "engine/audio/Mixer.h"

namespace wd {

class SilentMixer : public Mixer {
public:
    void Stop(PlaybackId) override {}
    bool IsPlaying(PlaybackId) const override { return false; }
    void SetVolume(PlaybackId, float) override {}
    void StopMusic() override {}
    void StopAll() override {}
    bool audible() const override { return false; }

protected:
    PlaybackId Start(const AudioClip&, float, bool) override { return kNoPlayback; }
    void Decode(const AudioClip&) override {}
    void KindVolumeChanged(AudioClip::Kind) override {}
};

}  // namespace wd
