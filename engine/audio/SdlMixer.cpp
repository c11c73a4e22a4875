/*
 * Plays clips through SDL2_mixer: effects as chunks on a fixed number of channels, music on the
 * single music track. Open brings up SDL audio and the device, or returns a SilentMixer if either
 * fails. Decode stores the loaded data by clip handle; Start looks it up there and gives the
 * channel or track a new playback id, by which Stop, IsPlaying and SetVolume find the sound again.
 * Each sound's own volume is kept so that a change of kind volume can recompute the product.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioError.h"
#include "engine/audio/SilentMixer.h"

namespace wd {
namespace {

int MixVolume(float volume) {
    // SDL_mixer takes whole steps up to MIX_MAX_VOLUME, which is 128. Adding 0.5 rounds to the
    // nearest: 0.7 gives 89.6, which becomes 90 and not 89.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<Mixer> SdlMixer::Open(const LogLine& log, int sampleRate) {
    // About 23 ms a buffer, as 1024 frames at 44.1 kHz: a tap is heard as soon at any rate.
    int buffer = 256;
    while (buffer * 2 <= sampleRate / 43) buffer *= 2;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, buffer) == 0)
            return std::unique_ptr<Mixer>(new SdlMixer());
        // Balances the SDL_InitSubSystem above, since no SdlMixer was made whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (log)
        log(std::string("audio: no sound device opened (") + SDL_GetError() +
            "), the game goes on muted");
    return std::make_unique<SilentMixer>();
}

void SdlMixer::HoldStill(bool held) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 while no device is open, so there is nothing to pause when the game
    // runs muted.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return;
    if (held) {
        // Channel -1 means all channels; the music track is not one of them and needs its own
        // call.
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

SdlMixer::SdlMixer() : channelOwner_(kChannels, kNoPlayback), channelVolume_(kChannels, 1.0f) {
    // Ogg Vorbis for the tune; the effects' decoders need no set-up.
    Mix_Init(MIX_INIT_OGG);
    // channelOwner_ and channelVolume_ have kChannels slots and are indexed by channel number, so
    // the library must use the same count.
    Mix_AllocateChannels(kChannels);
}

SdlMixer::~SdlMixer() {
    // The order matters: sounds are halted before their data is freed, and the data is freed
    // before the device and the library close.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [handle, chunk] : effects_) Mix_FreeChunk(chunk);
    for (auto& [handle, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Decode(const AudioClip& clip) {
    const std::string file = clip.file().string();
    if (clip.kind() == AudioClip::Kind::Music) {
        if (Mix_Music* music = Mix_LoadMUS(file.c_str())) {
            music_.emplace(clip.handle(), music);
            return;
        }
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        effects_.emplace(clip.handle(), chunk);
        return;
    }
    throw AudioError("sound file " + file + ": cannot be decoded (" + Mix_GetError() + ")");
}

Mixer::PlaybackId SdlMixer::Start(const AudioClip& clip, float volume, bool loop) {
    return clip.kind() == AudioClip::Kind::Music ? PlayMusic(clip, volume, loop)
                                                 : PlayEffect(clip, volume, loop);
}

Mixer::PlaybackId SdlMixer::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    auto found = effects_.find(clip.handle());
    // Gives a free channel out of all of them, or -1 when every one is busy; the new effect is
    // then dropped rather than cutting off another.
    int channel = Mix_GroupAvailable(-1);
    if (found == effects_.end() || channel < 0) return kNoPlayback;
    // The volume is set before the start so that the first samples are not too loud.
    channelVolume_[static_cast<size_t>(channel)] = volume;
    Mix_Volume(channel, MixVolume(Heard(AudioClip::Kind::Effect, volume)));
    // The loop argument counts the repeats after the first pass: 0 plays once, -1 repeats until
    // halted.
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) < 0) return kNoPlayback;
    // The new id replaces the channel's previous one, so an older id finds no channel and cannot
    // stop or change the sound that took its place.
    channelOwner_[channel] = NextPlayback();
    return channelOwner_[channel];
}

Mixer::PlaybackId SdlMixer::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    auto found = music_.find(clip.handle());
    if (found == music_.end()) return kNoPlayback;
    Mix_HaltMusic();
    musicVolume_ = volume;
    Mix_VolumeMusic(MixVolume(Heard(AudioClip::Kind::Music, volume)));
    if (Mix_PlayMusic(found->second, loop ? -1 : 0) < 0) return kNoPlayback;
    musicPlayback_ = NextPlayback();
    return musicPlayback_;
}

int SdlMixer::ChannelOf(PlaybackId playback) const {
    // Channels not used yet hold kNoPlayback, so searching for it would match one of them.
    if (playback == kNoPlayback) return -1;
    auto it = std::find(channelOwner_.begin(), channelOwner_.end(), playback);
    // Here -1 means not found, but SDL_mixer reads it as all channels, so callers test for it
    // before passing the number on.
    return it == channelOwner_.end() ? -1 : static_cast<int>(it - channelOwner_.begin());
}

void SdlMixer::Stop(PlaybackId playback) {
    if (playback != kNoPlayback && playback == musicPlayback_) {
        StopMusic();
    } else if (int channel = ChannelOf(playback); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

bool SdlMixer::IsPlaying(PlaybackId playback) const {
    if (playback != kNoPlayback && playback == musicPlayback_) return Mix_PlayingMusic() != 0;
    int channel = ChannelOf(playback);
    // An owner entry stays after its effect ends, so the channel itself is asked whether it still
    // sounds.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::SetVolume(PlaybackId playback, float volume) {
    if (playback != kNoPlayback && playback == musicPlayback_) {
        musicVolume_ = volume;
        Mix_VolumeMusic(MixVolume(Heard(AudioClip::Kind::Music, volume)));
    } else if (int channel = ChannelOf(playback); channel >= 0) {
        channelVolume_[static_cast<size_t>(channel)] = volume;
        Mix_Volume(channel, MixVolume(Heard(AudioClip::Kind::Effect, volume)));
    }
}

void SdlMixer::KindVolumeChanged(AudioClip::Kind kind) {
    if (kind == AudioClip::Kind::Music) {
        Mix_VolumeMusic(MixVolume(Heard(kind, musicVolume_)));
        return;
    }
    // Idle channels are set too, with no lasting effect: PlayEffect sets the volume again before
    // each start.
    for (int channel = 0; channel < kChannels; ++channel)
        Mix_Volume(channel, MixVolume(Heard(kind, channelVolume_[static_cast<size_t>(channel)])));
}

void SdlMixer::StopMusic() {
    Mix_HaltMusic();
    musicPlayback_ = kNoPlayback;
}

void SdlMixer::StopAll() {
    Mix_HaltChannel(-1);
    StopMusic();
}

}  // namespace wd
