/*
 * Runs each routine's steps until one must wait, measuring that wait from the clock values noted
 * when the step was entered. New entries sit in started_ until Resume moves them to running_,
 * advances them and sweeps out the ended ones. The shared alive flag ties an entry to its handles:
 * clearing it ends the routine, but the entry stays in place until the sweep, so a step can stop
 * its own routine while it runs.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace wd {

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine) {
    auto r = std::make_unique<Running>();
    r->owner = Ref<const Component>(&owner);
    r->ownerKey = &owner;
    r->routine = std::move(routine);
    r->alive = std::make_shared<bool>(true);
    RoutineHandle handle;
    handle.running_ = r->alive;
    handle.owner_ = owner.Life();
    EnterStep(*r);
    Running& started = *r;
    // Listed before its first steps run, so a StopAll or MoveTo made by one of them finds it.
    started_.push_back(std::move(r));
    // Its first steps may move the owner to another runner; `started` stays valid.
    if (!Advance(started)) *started.alive = false;
    return handle;
}

void RoutineRunner::EnterStep(Running& r) {
    r.stepStartGame = time_.time();
    r.stepStartReal = time_.realtimeSinceStartup();
    r.stepStartFrame = time_.frameCount();
}

bool RoutineRunner::WaitIsOver(const Running& r, const Routine::Step& s) const {
    switch (s.kind) {
        case Routine::Kind::Wait:
            // The tolerance ends a wait that rounding leaves a hair short.
            return time_.time() - r.stepStartGame + Time::kTolerance >= s.seconds;
        case Routine::Kind::WaitRealtime:
            return time_.RealSecondsPassed(r.stepStartReal, s.seconds);
        case Routine::Kind::WaitFrame:
            return time_.frameCount() > r.stepStartFrame;
        case Routine::Kind::WaitUntil:
            return s.condition();
        case Routine::Kind::Do:
            break;
    }
    return true;
}

bool RoutineRunner::Advance(Running& r) {
    auto& steps = r.routine.steps_;
    // A looping routine with no wait in it would spin for ever: it runs once a frame.
    size_t stepsThisCall = 0;
    // Checked again before each step, since an action may stop the routine or destroy its owner.
    while (*r.alive && r.owner) {
        if (r.step >= steps.size()) {
            if (!r.routine.loop_ || steps.empty()) return false;
            r.step = 0;
            EnterStep(r);
        }
        // With two Do steps, counts 0, 1 and 2 pass and 3 returns, leaving r.step where the next
        // Resume picks up. A pass without looping never reaches this limit.
        if (stepsThisCall++ > steps.size()) return true;
        const Routine::Step& s = steps[r.step];
        if (s.kind == Routine::Kind::Do)
            s.action();
        else if (!WaitIsOver(r, s))
            return true;
        ++r.step;
        // A wait counts from the moment the step before it ended, so late frames add up over a
        // loop.
        EnterStep(r);
    }
    return false;
}

void RoutineRunner::Resume() {
    for (auto& r : started_)
        if (r) running_.push_back(std::move(r));
    started_.clear();
    // Index loop: a step may start new routines (they wait in started_ for the next frame)
    // or move its owner, and with it this entry, to another runner.
    for (size_t i = 0; i < running_.size(); ++i) {
        if (!running_[i]) continue;
        Running& r = *running_[i];
        if (!Advance(r)) *r.alive = false;
    }
    running_.erase(
        std::remove_if(running_.begin(), running_.end(),
                       [](const std::unique_ptr<Running>& r) { return !r || !*r->alive; }),
        running_.end());
}

// Matches on the address noted at Start, which can still be compared once the owner's Ref reads
// null.
void RoutineRunner::StopAll(const Component& owner) {
    for (auto* list : {&running_, &started_})
        for (auto& r : *list)
            if (r && r->ownerKey == &owner) *r->alive = false;
}

size_t RoutineRunner::runningCount() const {
    size_t n = 0;
    for (const auto* list : {&running_, &started_})
        for (const auto& r : *list)
            if (r && *r->alive && r->owner) ++n;
    return n;
}

// Moved entries keep their step and start values, so a wait under way is not restarted.
void RoutineRunner::MoveTo(RoutineRunner& target,
                           const std::function<bool(const Component&)>& belongs) {
    for (auto* list : {&running_, &started_})
        for (auto& r : *list)
            if (r && *r->alive && r->owner && belongs(*r->owner))
                target.started_.push_back(std::move(r));
}

}  // namespace wd
