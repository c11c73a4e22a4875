#pragma once
// A routine: a small script of steps that waits and resumes across frames (a sound that
// plays while a finger keeps dragging, a provider that reports after a few real seconds).
// Build one step by step, then start it on a scene's RoutineRunner (RoutineRunner.h):
//
//   scene().routines().Start(*this, Routine().Wait(0.5f).Do([this] { Blink(); }).Loop());
#include <functional>
#include <vector>

namespace wd {

class Routine {
public:
    /// Waits this many seconds of game time (scaled by Time::timeScale).
    Routine& Wait(float seconds);
    /// Waits this many seconds of real time (not scaled).
    Routine& WaitRealtime(float seconds);
    /// Waits until the next routine phase (one frame).
    Routine& WaitFrame();
    /// Waits until `condition` is true (checked once per routine phase).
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
    Routine& Add(Step step);

    std::vector<Step> steps_;
    bool loop_ = false;
};

}  // namespace wd
