#pragma once
// Routines: small scripts of steps that wait and resume across frames (a sound that plays
// while a finger keeps dragging, a provider that reports after a few real seconds).
// Steps before the first wait run at once when the routine starts; later ones run in the
// frame's routine phase. A routine ends with its owner's destruction or when stopped.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace wd {

class Component;
class Time;

class Routine {
public:
    /// Waits this many seconds of game time (scaled by Time::timeScale).
    Routine& Wait(float seconds);
    /// Waits this many seconds of real time.
    Routine& WaitRealtime(float seconds);
    /// Waits until the next routine phase (one frame).
    Routine& WaitFrame();
    /// Waits until `condition` is true (checked once per frame).
    Routine& WaitUntil(std::function<bool()> condition);
    /// Runs `action`.
    Routine& Do(std::function<void()> action);
    /// After the last step, starts again from the first.
    Routine& Loop();

private:
    friend class RoutineRunner;
    enum class Kind { Wait, WaitRealtime, WaitFrame, WaitUntil, Do };
    struct Step {
        Kind kind;
        float seconds = 0;
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::vector<Step> steps_;
    bool loop_ = false;
};

/// Stops a routine from outside; harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void Stop();
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    std::weak_ptr<bool> running_;
};

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    RoutineHandle Start(const Component& owner, Routine routine);
    /// Advances every routine whose wait is over.
    void Resume();
    /// Stops every routine of an owner.
    void StopAll(const Component& owner);
    size_t runningCount() const { return running_.size(); }

private:
    struct Running {
        Ref<const Component> owner;
        const Component* ownerKey;
        Routine routine;
        size_t step = 0;
        double stepStartGame = 0;
        double stepStartReal = 0;
        long long stepStartFrame = 0;
        std::shared_ptr<bool> alive;
    };
    /// Runs steps until one must wait; false when the routine has ended.
    bool Advance(Running& r);
    void EnterStep(Running& r);

    const Time& time_;
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Running>> started_;
};

}  // namespace wd
