#pragma once
// The desktop's sound output on SDL2_mixer: effects decoded whole and played on one of
// kChannels channels, the background tune streamed on SDL2_mixer's music track.
// SDL2_mixer's state is program-wide: at most one SdlMixer exists at a time.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Mixer.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace wd {

class SdlMixer : public Mixer {
public:
    /// Enough for every pop, voice and ambient sound of a busy field at once.
    static constexpr int kChannels = 32;
    using LogLine = std::function<void(const std::string& line)>;

    /// Opens the default audio device, mixing at `sampleRate` (give the rate the sounds are
    /// authored at: an effect then decodes without being resampled, and the system converts
    /// the one mixed stream to the hardware's rate). When none opens (no sound card, a
    /// headless machine) the game goes on muted: `log` gets one line saying why and a
    /// SilentMixer is returned.
    static std::unique_ptr<Mixer> Open(const LogLine& log, int sampleRate);
    ~SdlMixer() override;

    /// While the game holds still (its window in the background or minimised) its sound
    /// waits too: every effect and the tune paused, then taken up again where they were.
    /// Does nothing when no device is open.
    static void HoldStill(bool held);

    void Stop(PlaybackId playback) override;
    bool IsPlaying(PlaybackId playback) const override;
    void SetVolume(PlaybackId playback, float volume) override;
    void StopMusic() override;
    void StopAll() override;
    bool audible() const override { return true; }

protected:
    PlaybackId Start(const AudioClip& clip, float volume, bool loop) override;
    void Decode(const AudioClip& clip) override;
    void KindVolumeChanged(AudioClip::Kind kind) override;

private:
    SdlMixer();
    PlaybackId PlayEffect(const AudioClip& clip, float volume, bool loop);
    PlaybackId PlayMusic(const AudioClip& clip, float volume, bool loop);
    /// The channel the playback sounds on, or -1 once another playback took it over.
    int ChannelOf(PlaybackId playback) const;

    std::unordered_map<std::uint32_t, Mix_Chunk*> effects_;
    std::unordered_map<std::uint32_t, _Mix_Music*> music_;
    std::vector<PlaybackId> channelOwner_;  // the latest playback started on each channel
    std::vector<float> channelVolume_;      // its own volume, before the effects' setting
    PlaybackId musicPlayback_ = kNoPlayback;
    float musicVolume_ = 1.0f;
};

}  // namespace wd
