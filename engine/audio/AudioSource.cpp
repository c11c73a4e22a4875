#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace wd {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Mixer* m = mixer(); m && playback_ != Mixer::kNoPlayback) m->SetVolume(playback_, volume_);
}

void AudioSource::Play() {
    Mixer* m = mixer();
    if (!m || !clip_ || !IsActiveAndEnabled()) return;
    m->Stop(playback_);
    playback_ = m->Play(*clip_, volume_, loop_);
}

void AudioSource::Stop() {
    Mixer* m = mixer();
    if (m && playback_ != Mixer::kNoPlayback) m->Stop(playback_);
    playback_ = Mixer::kNoPlayback;
}

bool AudioSource::isPlaying() const {
    Mixer* m = mixer();
    return m && playback_ != Mixer::kNoPlayback && m->IsPlaying(playback_);
}

void AudioSource::OnShown() {
    if (playOnStart_) Play();
}

void AudioSource::OnHidden() { Stop(); }

Mixer* AudioSource::mixer() const { return engine().services().Find<Mixer>(); }

}  // namespace wd
