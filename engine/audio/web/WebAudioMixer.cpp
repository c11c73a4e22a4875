/*
 * Plays clips through the browser: the EM_JS functions keep the page's side in Module.wdAudio,
 * while WebAudioMixer keeps the playback ids and their volumes. The two meet on numbers only, a
 * clip's handle choosing the buffer and a playback id choosing the voice, so a clip must go
 * through Decode before Start. A voice that ends is dropped on the page without telling C++; Start
 * finds such ids through IsPlaying and clears them out. Opening comes before the other calls,
 * except wd_audio_visible, which does nothing without a context.
 */
#include "engine/audio/web/WebAudioMixer.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/audio/PcmSound.h"
#include "engine/audio/SilentMixer.h"

// clang-format off
// Web Audio's side: one AudioBuffer per clip handle, one source node and gain node per
// playback, forgotten when the source ends; `started` counts the playbacks begun. A phone's
// browser keeps the context suspended until the player's first touch (`woken` then).
EM_JS(int, wd_audio_open, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var audio = Module.wdAudio = {context: new Context(), buffers: {}, voices: {}, started: 0, woken: false};
    var wake = function() {
        audio.woken = true;
        // On a hidden page the touch only sets `woken`, and wd_audio_visible resumes the context
        // later. The listeners stay registered, so another touch can resume a context that was
        // suspended again.
        if (audio.context.state === "suspended" && !document.hidden) audio.context.resume();
    };
    ["touchstart", "touchend", "mousedown", "keydown"].forEach(function(name) {
        addEventListener(name, wake, {capture: true, passive: true});
    });
    return 1;
});
EM_JS(void, wd_audio_close, (), {
    Module.wdAudio.context.close();
    Module.wdAudio = null;
});
// The samples lie channel after channel, and HEAPF32 counts in floats, hence the shift of the byte
// address. For 1000 stereo frames at address 4096, channel 1 is the range 2024 to 3024. `set`
// copies them, so the caller may free its samples afterwards.
EM_JS(void, wd_audio_buffer, (int handle, int channels, int frames, int rate, const float* samples), {
    var audio = Module.wdAudio;
    var buffer = audio.context.createBuffer(channels, frames, rate);
    for (var c = 0; c < channels; ++c)
        buffer.getChannelData(c).set(HEAPF32.subarray((samples >> 2) + c * frames, (samples >> 2) + (c + 1) * frames));
    audio.buffers[handle] = buffer;
});
// The gain node sits between source and output so that wd_audio_volume can change a voice while it
// sounds. The early return registers no voice, so wd_audio_playing then answers 0 for that id.
EM_JS(void, wd_audio_play, (int handle, double playback, float volume, int loop), {
    var audio = Module.wdAudio;
    // Before the first touch a sound started on the suspended context would wait and sound
    // at the touch, all the waiting ones at once: a short one is let go unheard instead (as
    // if it had played to its end); a loop starts, to be heard from the touch on.
    if (!loop && !audio.woken && audio.context.state !== "running") return;
    var source = audio.context.createBufferSource();
    var gain = audio.context.createGain();
    source.buffer = audio.buffers[handle];
    source.loop = !!loop;
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(audio.context.destination);
    audio.voices[playback] = {source: source, gain: gain};
    source.onended = function() { delete audio.voices[playback]; };
    source.start();
    audio.started++;
});
// The voice is forgotten here at once, so the ended event that `stop` causes has nothing left to
// do. An id that already ended is ignored.
EM_JS(void, wd_audio_stop, (double playback), {
    var voice = Module.wdAudio.voices[playback];
    if (!voice) return;
    voice.source.onended = null;
    voice.source.stop();
    delete Module.wdAudio.voices[playback];
});
EM_JS(int, wd_audio_playing, (double playback), { return Module.wdAudio.voices[playback] ? 1 : 0; });
EM_JS(void, wd_audio_volume, (double playback, float volume), {
    var voice = Module.wdAudio.voices[playback];
    if (voice) voice.gain.gain.value = volume;
});
// Suspending stops the context's clock, so voices keep their place and go on from there.
EM_JS(void, wd_audio_visible, (int visible), {
    var audio = Module.wdAudio;
    if (!audio) return;
    if (visible) audio.context.resume(); else audio.context.suspend();
});
// clang-format on

namespace wd {

std::unique_ptr<Mixer> WebAudioMixer::Open(const LogLine& log) {
    // The constructor is private, so std::make_unique cannot call it.
    if (wd_audio_open()) return std::unique_ptr<Mixer>(new WebAudioMixer());
    if (log) log("audio: this browser has no Web Audio, the game goes on muted");
    return std::make_unique<SilentMixer>();
}

WebAudioMixer::~WebAudioMixer() { wd_audio_close(); }

void WebAudioMixer::SetPageVisible(bool visible) { wd_audio_visible(visible ? 1 : 0); }

// The buffer is stored under the clip's handle, so decoding the same handle again replaces it.
void WebAudioMixer::Decode(const AudioClip& clip) {
    const PcmSound sound = PcmSound::Decode(clip.file());
    wd_audio_buffer(static_cast<int>(clip.handle()), sound.channels, sound.frames(),
                    sound.sampleRate, sound.samples.data());
}

// Playback ids pass to JavaScript as doubles: exact far beyond any number of plays.
Mixer::PlaybackId WebAudioMixer::Start(const AudioClip& clip, float volume, bool loop) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (clip.kind() == AudioClip::Kind::Music) {
        // Must come before the id is overwritten, or a looping old tune could no longer be
        // stopped.
        StopMusic();
        musicPlayback_ = NextPlayback();
        ownVolume_[musicPlayback_] = volume;
        wd_audio_play(static_cast<int>(clip.handle()), static_cast<double>(musicPlayback_),
                      Heard(AudioClip::Kind::Music, volume), loop);
        return musicPlayback_;
    }
    // Drops effects that ended or were stopped, together with their volumes, before the voices are
    // counted. Without this, finished effects would fill the limit and ownVolume_ would keep their
    // entries.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [this](PlaybackId p) {
                                      if (IsPlaying(p)) return false;
                                      ownVolume_.erase(p);
                                      return true;
                                  }),
                   effects_.end());
    // With 32 effects still sounding the new one is refused and no older one is cut off. Stop,
    // IsPlaying and SetVolume all accept the kNoPlayback returned here.
    if (effects_.size() >= static_cast<size_t>(kVoices)) return kNoPlayback;
    PlaybackId playback = NextPlayback();
    ownVolume_[playback] = volume;
    wd_audio_play(static_cast<int>(clip.handle()), static_cast<double>(playback),
                  Heard(AudioClip::Kind::Effect, volume), loop);
    effects_.push_back(playback);
    return playback;
}

// An effect's id and volume stay in the lists until the next Start clears them or StopAll empties
// them.
void WebAudioMixer::Stop(PlaybackId playback) {
    if (playback != kNoPlayback) wd_audio_stop(static_cast<double>(playback));
}

bool WebAudioMixer::IsPlaying(PlaybackId playback) const {
    return playback != kNoPlayback && wd_audio_playing(static_cast<double>(playback));
}

void WebAudioMixer::SetVolume(PlaybackId playback, float volume) {
    if (playback == kNoPlayback) return;
    ownVolume_[playback] = std::clamp(volume, 0.0f, 1.0f);
    const AudioClip::Kind kind =
        playback == musicPlayback_ ? AudioClip::Kind::Music : AudioClip::Kind::Effect;
    wd_audio_volume(static_cast<double>(playback), Heard(kind, volume));
}

void WebAudioMixer::KindVolumeChanged(AudioClip::Kind kind) {
    if (kind == AudioClip::Kind::Music) {
        if (musicPlayback_ != kNoPlayback)
            wd_audio_volume(static_cast<double>(musicPlayback_),
                            Heard(kind, ownVolume_[musicPlayback_]));
        return;
    }
    // Each id in effects_ has its entry in ownVolume_, as Start adds and removes them together.
    // Ids that already ended may still be listed, and the page ignores them.
    for (PlaybackId p : effects_)
        wd_audio_volume(static_cast<double>(p), Heard(kind, ownVolume_[p]));
}

// Harmless when no tune plays: Stop skips kNoPlayback and erasing a missing key does nothing. The
// id is reset last because both steps before it use it.
void WebAudioMixer::StopMusic() {
    Stop(musicPlayback_);
    ownVolume_.erase(musicPlayback_);
    musicPlayback_ = kNoPlayback;
}

void WebAudioMixer::StopAll() {
    for (PlaybackId p : effects_) Stop(p);
    effects_.clear();
    // This also removes the tune's volume, but its id stays set, so StopMusic can still stop it.
    ownVolume_.clear();
    StopMusic();
}

}  // namespace wd
