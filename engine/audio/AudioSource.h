#pragma once
// A component that plays one clip: a touch sound, a creature's voice, the background tune.
// A disabled source (or one on an inactive object) is silent: Play does nothing, and
// disabling it, deactivating its object or destroying it stops what it plays. A source set
// to play on start plays each time it becomes active and enabled, so a looping tune on a
// child object stops and starts again with its parent. The sound goes to the engine's Mixer
// service; with none registered every source is silent.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace wd {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    /// Another clip stops the one playing; the new one sounds at the next Play.
    void SetClip(AudioClipPtr clip);
    /// 0 (silent) to 1 (as recorded); applies at once to what is playing.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// Repeats until stopped; applies from the next Play.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Plays whenever the source becomes active and enabled.
    bool playOnStart() const { return playOnStart_; }
    void SetPlayOnStart(bool play) { playOnStart_ = play; }

    /// Plays the clip from its start (cutting off this source's earlier playback). Does
    /// nothing while the source is disabled or inactive, or without a clip or a mixer.
    void Play();
    /// Plays the clip once more over what this source still plays, which sounds on to its
    /// end: a long sound asked for again before it has died away is not cut off mid-way.
    /// Silent where Play is; Stop (or hiding the source) ends every play of it.
    void PlayOneShot();
    void Stop();
    bool isPlaying() const;

    void OnShown() override;
    void OnHidden() override;

private:
    Mixer* mixer() const;

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnStart_ = false;
    Mixer::PlaybackId playback_ = Mixer::kNoPlayback;
    /// Earlier plays that PlayOneShot left sounding.
    std::vector<Mixer::PlaybackId> overlapped_;
};

}  // namespace wd
