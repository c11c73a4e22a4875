/*
 * Each builder call appends one step and returns the same routine, so calls chain; nothing runs
 * until a RoutineRunner reads the steps.
 */
#include "engine/core/Routine.h"

namespace wd {

Routine& Routine::Add(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Routine& Routine::Wait(float seconds) { return Add({Kind::Wait, seconds, {}, {}}); }
Routine& Routine::WaitRealtime(float seconds) { return Add({Kind::WaitRealtime, seconds, {}, {}}); }
Routine& Routine::WaitFrame() { return Add({Kind::WaitFrame, 0, {}, {}}); }
Routine& Routine::WaitUntil(std::function<bool()> condition) {
    return Add({Kind::WaitUntil, 0, std::move(condition), {}});
}
Routine& Routine::Do(std::function<void()> action) {
    return Add({Kind::Do, 0, {}, std::move(action)});
}
// A flag, not a step: it covers the whole list wherever it is called.
Routine& Routine::Loop() {
    loop_ = true;
    return *this;
}

}  // namespace wd
