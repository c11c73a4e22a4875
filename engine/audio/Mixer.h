#pragma once
// The sound output, behind one small interface so that another backend (Web Audio in the
// browser build) can stand beside SDL2_mixer. The engine registers one as a service; audio
// sources reach it with engine().services().Find<Mixer>().
//
//   SdlMixer        the desktop's SDL2_mixer (or a SilentMixer when no device opens)
//   SilentMixer     the game muted: clips load, nothing plays
//   RecordingMixer  for tests: logs what played
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wd {

class Mixer {
public:
    /// One start of a clip; stays valid (reading as not playing) after the clip ends.
    using PlaybackId = std::uint64_t;
    /// What Play returns when nothing started.
    static constexpr PlaybackId kNoPlayback = 0;

    Mixer() = default;
    virtual ~Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The clip `name` of `file`, its header read. Throws AudioError naming the file when it
    /// is missing or neither WAV nor Ogg Vorbis. Its sound is decoded later, by Prepare or
    /// at its first Play: a start does not wait for every effect of the game to decode.
    AudioClipPtr Load(const std::string& name, const std::filesystem::path& file,
                      AudioClip::Kind kind = AudioClip::Kind::Effect);
    /// Decodes a loaded clip's sound now, if not yet: a scene does it a clip a frame, before
    /// anything plays them. False when the file cannot be decoded: that is said on stderr
    /// once, naming the file, and the clip stays silent.
    bool Prepare(const AudioClip& clip);

    /// Starts a clip from its beginning at `volume` (0..1), repeating while `loop` is set,
    /// prepared first if it was not. An effect takes a free channel; a music clip takes the
    /// one music track, ending the music that played there. kNoPlayback when nothing
    /// started (muted, every channel busy, the file not decodable).
    PlaybackId Play(const AudioClip& clip, float volume, bool loop);
    /// Ends a playback; one that already ended (or kNoPlayback) is left alone.
    virtual void Stop(PlaybackId playback) = 0;
    /// Whether the playback is still sounding.
    virtual bool IsPlaying(PlaybackId playback) const = 0;
    /// Changes the volume (0..1) of a playback while it sounds.
    virtual void SetVolume(PlaybackId playback, float volume) = 0;
    /// Ends whatever plays on the music track.
    virtual void StopMusic() = 0;
    /// Ends every playback, music included.
    virtual void StopAll() = 0;
    /// False when the game is muted and nothing it plays is heard.
    virtual bool audible() const = 0;

    /// The player's volume (0..1) for one kind of clip: the music and the sound effects
    /// settings. Every playback sounds at its own volume times its kind's, what sounds
    /// already included, from the moment this is called. Both are 1 until set.
    void SetKindVolume(AudioClip::Kind kind, float volume);
    float kindVolume(AudioClip::Kind kind) const { return kindVolumes_[static_cast<size_t>(kind)]; }

protected:
    /// Play, for a prepared clip.
    virtual PlaybackId Start(const AudioClip& clip, float volume, bool loop) = 0;
    /// A kind's volume changed: what sounds of that kind takes it at once.
    virtual void KindVolumeChanged(AudioClip::Kind kind) = 0;
    /// A playback's own volume (clamped to 0..1) times its kind's: what is heard.
    float Heard(AudioClip::Kind kind, float volume) const;
    /// Turns the clip's file into the mixer's data under clip.handle(); throws AudioError
    /// naming the file when it cannot.
    virtual void Decode(const AudioClip& clip) = 0;
    /// The next playback id of this mixer (never kNoPlayback).
    PlaybackId NextPlayback() { return ++lastPlayback_; }

private:
    enum class Decoding : std::uint8_t { Pending, Done, Failed };
    std::uint32_t lastHandle_ = 0;
    std::vector<Decoding> decodings_;  ///< by clip handle
    PlaybackId lastPlayback_ = kNoPlayback;
    std::array<float, static_cast<size_t>(AudioClip::Kind::Max)> kindVolumes_{1.0f, 1.0f};
};

}  // namespace wd
