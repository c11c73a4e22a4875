/*
 * Replaces sound output with bookkeeping: Start files a Sounding under its playback id, and
 * starts, stops and volume changes append an Entry through Record. Nothing signals the end of a
 * clip; IsPlaying works it out from the clock. A playback that ran out therefore stays in the map,
 * reading as ended, until a StopMusic or StopAll that covers it.
 */
#include "engine/audio/RecordingMixer.h"

#include <algorithm>
#include <cstdio>

namespace wd {

std::string RecordingMixer::Entry::Describe() const {
    char level[16];
    std::snprintf(level, sizeof level, "%.2f", volume);
    switch (kind) {
        case Kind::Play:
            return "play " + clip + " " + level + (loop ? " loop" : " once") +
                   (music ? " music" : "");
        case Kind::Stop:
            return "stop " + clip;
        case Kind::Volume:
            return "volume " + clip + " " + level;
        case Kind::Max:
            break;
    }
    return "?";
}

RecordingMixer::RecordingMixer(Clock clock) : clock_(std::move(clock)) {}

std::vector<std::string> RecordingMixer::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& e : entries_) lines.push_back(e.Describe());
    return lines;
}

Mixer::PlaybackId RecordingMixer::Start(const AudioClip& clip, float volume, bool loop) {
    bool music = clip.kind() == AudioClip::Kind::Music;
    // There is one music track, so the stop of the old tune is logged before the play of the new
    // one.
    if (music) StopMusic();
    PlaybackId id = NextPlayback();
    Sounding s{clip.name(),         std::clamp(volume, 0.0f, 1.0f), loop, music, Now(),
               clip.lengthSeconds()};
    sounding_.emplace(id, s);
    Record(Entry::Kind::Play, id, s);
    return id;
}

void RecordingMixer::Stop(PlaybackId playback) {
    if (!IsPlaying(playback)) return;
    Record(Entry::Kind::Stop, playback, sounding_.at(playback));
    sounding_.erase(playback);
}

bool RecordingMixer::IsPlaying(PlaybackId playback) const {
    auto it = sounding_.find(playback);
    if (it == sounding_.end()) return false;
    const Sounding& s = it->second;
    // With a clock, a 2-second clip started at 10 still plays at 11.9 and has ended at 12. A
    // looping clip goes on until stopped.
    return s.loop || !clock_ || Now() - s.start < s.length;
}

void RecordingMixer::SetVolume(PlaybackId playback, float volume) {
    if (!IsPlaying(playback)) return;
    Sounding& s = sounding_.at(playback);
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    Record(Entry::Kind::Volume, playback, s);
}

void RecordingMixer::StopMusic() {
    StopWhere([](const Sounding& s) { return s.music; });
}

void RecordingMixer::StopAll() {
    StopWhere([](const Sounding&) { return true; });
}

void RecordingMixer::StopWhere(const std::function<bool(const Sounding&)>& chosen) {
    // The ids are collected first because Stop erases from the map, which would invalidate the
    // iterator of a loop still walking it.
    std::vector<PlaybackId> ids;
    for (const auto& [id, s] : sounding_)
        if (chosen(s)) ids.push_back(id);
    for (PlaybackId id : ids) {
        Stop(id);
        sounding_.erase(id);  // also those that had ended by themselves
    }
}

void RecordingMixer::KindVolumeChanged(AudioClip::Kind kind) {
    for (const auto& [id, s] : sounding_)
        if (s.music == (kind == AudioClip::Kind::Music) && IsPlaying(id))
            Record(Entry::Kind::Volume, id, s);
}

void RecordingMixer::Record(Entry::Kind kind, PlaybackId playback, const Sounding& s) {
    // The entry gets the volume as heard, while the Sounding keeps the playback's own, so later
    // kind changes scale from the unscaled value: 0.8 under a kind volume of 0.5 is logged as
    // 0.40.
    const float heard = Heard(s.music ? AudioClip::Kind::Music : AudioClip::Kind::Effect, s.volume);
    entries_.push_back(Entry{kind, s.clip, heard, s.loop, s.music, Now(), playback});
}

}  // namespace wd
