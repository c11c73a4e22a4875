#pragma once
// A mixer for tests: plays nothing but logs every start, stop and volume change, so a test
// can check what the game played, how loud (as heard: times its kind's volume; a change of a
// kind's volume logs a volume change of each playback of that kind), looping or not, and when.
// Given a clock, a clip that does not loop stops sounding once its length has passed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace wd {

class RecordingMixer : public Mixer {
public:
    /// Seconds on whatever clock the test chooses (usually the engine's time).
    using Clock = std::function<double()>;

    struct Entry {
        enum class Kind { Play, Stop, Volume, Max };
        Kind kind;
        std::string clip;
        float volume;
        bool loop;
        bool music;
        double time;  ///< the clock's reading, 0 without a clock
        PlaybackId playback;
        /// "play pop 0.50 once", "play bgm 1.00 loop music", "stop pop", "volume pop 0.25".
        std::string Describe() const;
    };

    /// Without a clock every playback sounds until stopped.
    explicit RecordingMixer(Clock clock = {});

    const std::vector<Entry>& entries() const { return entries_; }
    /// Every entry's Describe(), in order: what tests compare.
    std::vector<std::string> Lines() const;
    void Clear() { entries_.clear(); }

    void Stop(PlaybackId playback) override;
    bool IsPlaying(PlaybackId playback) const override;
    void SetVolume(PlaybackId playback, float volume) override;
    void StopMusic() override;
    void StopAll() override;
    bool audible() const override { return true; }

protected:
    PlaybackId Start(const AudioClip& clip, float volume, bool loop) override;
    void Decode(const AudioClip&) override {}
    void KindVolumeChanged(AudioClip::Kind kind) override;

private:
    struct Sounding {
        std::string clip;
        float volume;
        bool loop;
        bool music;
        double start;
        double length;
    };
    double Now() const { return clock_ ? clock_() : 0; }
    void Record(Entry::Kind kind, PlaybackId playback, const Sounding& s);
    void StopWhere(const std::function<bool(const Sounding&)>& chosen);

    Clock clock_;
    std::vector<Entry> entries_;
    std::map<PlaybackId, Sounding> sounding_;
};

}  // namespace wd
