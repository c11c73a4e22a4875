#pragma once
// The browser's sound output on Web Audio: every clip decoded whole (PcmSound) into an audio
// buffer at load, effects played on up to kVoices voices at once, the tune on one music track.
// Browsers start sound only after the player touched the page, so the first touch or click
// wakes the output; while the page is hidden it sleeps.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace wd {

class WebAudioMixer : public Mixer {
public:
    /// As many effects at once as the desktop's mixer has channels.
    static constexpr int kVoices = 32;
    using LogLine = std::function<void(const std::string& line)>;

    /// Opens the page's audio context. A browser without Web Audio gives a SilentMixer and
    /// one line to `log` saying so: the game goes on muted.
    static std::unique_ptr<Mixer> Open(const LogLine& log);
    ~WebAudioMixer() override;

    void Stop(PlaybackId playback) override;
    bool IsPlaying(PlaybackId playback) const override;
    void SetVolume(PlaybackId playback, float volume) override;
    void StopMusic() override;
    void StopAll() override;
    bool audible() const override { return true; }

    /// Sleeps the output while the page is hidden and wakes it when the page shows again.
    static void SetPageVisible(bool visible);

protected:
    PlaybackId Start(const AudioClip& clip, float volume, bool loop) override;
    void Decode(const AudioClip& clip) override;
    void KindVolumeChanged(AudioClip::Kind kind) override;

private:
    WebAudioMixer() = default;

    std::vector<PlaybackId> effects_;        // effect playbacks that may still sound
    std::map<PlaybackId, float> ownVolume_;  // each one's volume, before its kind's
    PlaybackId musicPlayback_ = kNoPlayback;
};

}  // namespace wd
