/*
 * Drives the mixer for one clip and remembers the ids it gets back: the latest in playback_,
 * earlier ones in overlapped_. Play stops them all first, while PlayOneShot moves a sounding one
 * to overlapped_ and starts another beside it. The mixer is looked up on each call, so a source
 * holds no pointer to it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace wd {

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves its playback running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Mixer* m = mixer();
    if (!m) return;
    if (playback_ != Mixer::kNoPlayback) m->SetVolume(playback_, volume_);
    for (Mixer::PlaybackId earlier : overlapped_) m->SetVolume(earlier, volume_);
}

void AudioSource::Play() {
    Mixer* m = mixer();
    if (!m || !clip_ || !IsActiveAndEnabled()) return;
    Stop();
    playback_ = m->Play(*clip_, volume_, loop_);
}

void AudioSource::PlayOneShot() {
    Mixer* m = mixer();
    if (!m || !clip_ || !IsActiveAndEnabled()) return;
    // Ids of finished plays are dropped here, or the list would grow with repeated calls.
    overlapped_.erase(std::remove_if(overlapped_.begin(), overlapped_.end(),
                                     [m](Mixer::PlaybackId p) { return !m->IsPlaying(p); }),
                      overlapped_.end());
    if (m->IsPlaying(playback_)) overlapped_.push_back(playback_);
    playback_ = m->Play(*clip_, volume_, false);
}

void AudioSource::Stop() {
    Mixer* m = mixer();
    if (m && playback_ != Mixer::kNoPlayback) m->Stop(playback_);
    if (m)
        for (Mixer::PlaybackId earlier : overlapped_) m->Stop(earlier);
    // The ids are forgotten even without a mixer, so no later call acts on an old playback.
    playback_ = Mixer::kNoPlayback;
    overlapped_.clear();
}

bool AudioSource::isPlaying() const {
    Mixer* m = mixer();
    if (!m) return false;
    if (playback_ != Mixer::kNoPlayback && m->IsPlaying(playback_)) return true;
    return std::any_of(overlapped_.begin(), overlapped_.end(),
                       [m](Mixer::PlaybackId p) { return m->IsPlaying(p); });
}

void AudioSource::OnShown() {
    if (playOnStart_) Play();
}

void AudioSource::OnHidden() { Stop(); }

Mixer* AudioSource::mixer() const { return engine().services().Find<Mixer>(); }

}  // namespace wd
