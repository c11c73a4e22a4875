#pragma once
// The caller's grip on a started routine: ask whether it still runs, or stop it.
#include <memory>

namespace wd {

class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Stops the routine before its next step; harmless once it has ended.
    void Stop();
    /// False once the routine has run its last step, was stopped, or its owner destroyed.
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    std::weak_ptr<bool> running_;
    std::weak_ptr<const bool> owner_;
};

}  // namespace wd
