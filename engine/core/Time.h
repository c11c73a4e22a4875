#pragma once
// Frame time. Game time is scaled by timeScale; real time is not. Headless runs advance
// both by a fixed frame duration, so a run with a seed is reproducible frame for frame.

namespace wd {

class Time {
public:
    /// Seconds the current frame covers, scaled by timeScale.
    float deltaTime() const { return deltaTime_; }
    /// The same, unscaled.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game seconds since start (sum of deltaTime).
    double time() const { return time_; }
    /// Real seconds since start (wall clock; in headless runs, the sum of frame durations).
    double realtimeSinceStartup() const { return realtime_; }
    long long frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    /// The longest frame the game simulates; a longer stall is simulated as this much.
    static constexpr float kMaximumDeltaTime = 1.0f / 10.0f;
    /// Slack when comparing elapsed time with a wait or a delay, so that summed frame
    /// durations (60 frames of 1/60 s) count as the whole second they stand for.
    static constexpr double kTolerance = 1e-6;

    /// Whether `seconds` of real time have passed since the moment `since` (a value of
    /// realtimeSinceStartup), within kTolerance.
    bool RealSecondsPassed(double since, double seconds) const {
        return realtime_ - since + kTolerance >= seconds;
    }

    /// Starts a frame: `frameSeconds` of real time have passed since the last one.
    void BeginFrame(double frameSeconds, double realNow);

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realtime_ = 0;
    long long frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace wd
