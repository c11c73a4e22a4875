#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace wd {

Routine& Routine::Wait(float seconds) {
    steps_.push_back({Kind::Wait, seconds, {}, {}});
    return *this;
}
Routine& Routine::WaitRealtime(float seconds) {
    steps_.push_back({Kind::WaitRealtime, seconds, {}, {}});
    return *this;
}
Routine& Routine::WaitFrame() {
    steps_.push_back({Kind::WaitFrame, 0, {}, {}});
    return *this;
}
Routine& Routine::WaitUntil(std::function<bool()> condition) {
    steps_.push_back({Kind::WaitUntil, 0, std::move(condition), {}});
    return *this;
}
Routine& Routine::Do(std::function<void()> action) {
    steps_.push_back({Kind::Do, 0, {}, std::move(action)});
    return *this;
}
Routine& Routine::Loop() {
    loop_ = true;
    return *this;
}

void RoutineHandle::Stop() {
    if (auto alive = running_.lock()) *alive = false;
}
bool RoutineHandle::IsRunning() const {
    auto alive = running_.lock();
    return alive && *alive;
}

RoutineHandle RoutineRunner::Start(const Component& owner, Routine routine) {
    auto r = std::make_unique<Running>();
    r->owner = Ref<const Component>(&owner);
    r->ownerKey = &owner;
    r->routine = std::move(routine);
    r->alive = std::make_shared<bool>(true);
    RoutineHandle handle;
    handle.running_ = r->alive;
    EnterStep(*r);
    if (Advance(*r)) started_.push_back(std::move(r));
    return handle;
}

void RoutineRunner::EnterStep(Running& r) {
    r.stepStartGame = time_.time();
    r.stepStartReal = time_.realtimeSinceStartup();
    r.stepStartFrame = time_.frameCount();
}

bool RoutineRunner::Advance(Running& r) {
    auto& steps = r.routine.steps_;
    // A looping routine with no wait in it would spin for ever: it runs once a frame.
    size_t stepsThisCall = 0;
    while (*r.alive && r.owner) {
        if (r.step >= steps.size()) {
            if (!r.routine.loop_ || steps.empty()) return false;
            r.step = 0;
            EnterStep(r);
        }
        if (stepsThisCall++ > steps.size()) return true;
        const Routine::Step& s = steps[r.step];
        bool done = false;
        switch (s.kind) {
        case Routine::Kind::Wait: done = time_.time() - r.stepStartGame >= s.seconds; break;
        case Routine::Kind::WaitRealtime:
            done = time_.realtimeSinceStartup() - r.stepStartReal >= s.seconds;
            break;
        case Routine::Kind::WaitFrame: done = time_.frameCount() > r.stepStartFrame; break;
        case Routine::Kind::WaitUntil: done = s.condition(); break;
        case Routine::Kind::Do:
            s.action();
            done = true;
            break;
        }
        if (!done) return true;
        ++r.step;
        EnterStep(r);
    }
    return false;
}

void RoutineRunner::Resume() {
    for (auto& r : started_) running_.push_back(std::move(r));
    started_.clear();
    // Index loop: a step may start new routines, which wait in started_ for the next frame.
    for (size_t i = 0; i < running_.size(); ++i) {
        if (!Advance(*running_[i])) *running_[i]->alive = false;
    }
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [](const std::unique_ptr<Running>& r) { return !*r->alive; }),
                   running_.end());
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto* list : {&running_, &started_})
        for (auto& r : *list)
            if (r->ownerKey == &owner) *r->alive = false;
}

}  // namespace wd
