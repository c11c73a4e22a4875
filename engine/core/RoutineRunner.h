#pragma once
// Runs a scene's routines. Steps before a routine's first wait run at once inside Start;
// the rest run in the frame's routine phase (after the Ticks), when their wait is over.
// A routine ends after its last step (unless it loops), when stopped, or when its owner
// component is destroyed. Routines move with their owner to the scene of kept objects.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace wd {

class Component;
class Time;

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Starts `routine` for `owner`: runs its steps up to the first wait.
    RoutineHandle Start(const Component& owner, Routine routine);
    /// The routine phase: advances every routine whose wait is over. Routines started
    /// during it first resume in the next frame.
    void Resume();
    /// Stops every routine of an owner.
    void StopAll(const Component& owner);
    /// Routines that have not ended yet.
    size_t runningCount() const;
    /// Hands the routines whose owner `belongs` to another runner.
    void MoveTo(RoutineRunner& target, const std::function<bool(const Component&)>& belongs);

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
    bool WaitIsOver(const Running& r, const Routine::Step& s) const;
    void EnterStep(Running& r);

    const Time& time_;
    // Moved-away entries leave a null behind until the end of the next Resume.
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<std::unique_ptr<Running>> started_;
};

}  // namespace wd
