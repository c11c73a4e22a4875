/*
 * Runs a controller's state machine for one object. Step advances the clock, takes at most one
 * transition, ticks the state's behaviours, writes the clip's pose and then fires the clip's
 * events. Behaviours and event handlers may rebind or hide the animator in the middle of a step,
 * so the helpers that call them return false once StillRunning fails, and Step stops there.
 * transitionsSettled_ and nextEventAt_ let quiet frames skip the searches for transitions and
 * events.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Scene.h"

namespace wd {

namespace {
// currentStateName returns a reference, so the name given when there is no state must outlive the
// call.
const std::string kNoState;
}  // namespace

Animator::Animator(AnimatorControllerRef controller) { SetController(std::move(controller)); }

void Animator::SetController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    waitsForExitTime_.clear();
    transitionsSettled_ = false;
    values_.clear();
    behaviours_.clear();
    current_ = -1;
    time_ = 0;
    // Changed before the early return, so a Step under way notices the switch even when the new
    // controller is null.
    ++serial_;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    // One list per state, indexed by state number as RunBehaviours expects.
    behaviours_.resize(static_cast<size_t>(controller_->stateCount()));
    for (int s = 0; s < controller_->stateCount(); ++s)
        for (const auto& make : controller_->state(s).behaviours())
            behaviours_[static_cast<size_t>(s)].push_back(make());
}

int Animator::ParameterIndex(const std::string& name, AnimatorParameter::Kind kind) const {
    if (!controller_) return -1;
    const int index = controller_->FindParameter(name, kind);
    if (index < 0) controller_->WarnUnknownParameter(name, kind);
    return index;
}

void Animator::SetValue(const std::string& name, AnimatorParameter::Kind kind, int value) {
    const int index = ParameterIndex(name, kind);
    // Only a real change reopens the transition search; setting a trigger that is already set
    // costs nothing more.
    if (index < 0 || values_[static_cast<size_t>(index)] == value) return;
    values_[static_cast<size_t>(index)] = value;
    transitionsSettled_ = false;
}

int Animator::GetValue(const std::string& name, AnimatorParameter::Kind kind) const {
    const int index = ParameterIndex(name, kind);
    return index >= 0 ? values_[static_cast<size_t>(index)] : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetValue(name, AnimatorParameter::Kind::Bool, value ? 1 : 0);
}
bool Animator::GetBool(const std::string& name) const {
    return GetValue(name, AnimatorParameter::Kind::Bool) != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    SetValue(name, AnimatorParameter::Kind::Integer, value);
}
int Animator::GetInteger(const std::string& name) const {
    return GetValue(name, AnimatorParameter::Kind::Integer);
}
void Animator::SetTrigger(const std::string& name) {
    SetValue(name, AnimatorParameter::Kind::Trigger, 1);
}
void Animator::ResetTrigger(const std::string& name) {
    SetValue(name, AnimatorParameter::Kind::Trigger, 0);
}
bool Animator::GetTrigger(const std::string& name) const {
    return GetValue(name, AnimatorParameter::Kind::Trigger) != 0;
}

// The next Step enters the default state again. Parameter values are kept, unlike in
// SetController.
void Animator::Rebind() {
    current_ = -1;
    time_ = 0;
    ++serial_;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (current_ < 0) return {};
    const AnimatorState& state = controller_->state(current_);
    return {state.name(), progress(), state.length(), state.loop()};
}

bool Animator::IsInState(const std::string& name) const {
    return current_ >= 0 && controller_->state(current_).name() == name;
}

const std::string& Animator::currentStateName() const {
    return current_ >= 0 ? controller_->state(current_).name() : kNoState;
}

void Animator::OnShown() { scene().System<AnimatorSystem>().Add(*this); }

void Animator::OnHidden() {
    if (auto* system = scene().FindSystem<AnimatorSystem>()) system->Remove(*this);
}

void Animator::OnSceneChanged(Scene& previous) {
    // Leaves the previous scene's system before joining the new one. An animator that is hidden
    // now joins later, through OnShown.
    if (auto* system = previous.FindSystem<AnimatorSystem>()) system->Remove(*this);
    if (IsActiveAndEnabled()) scene().System<AnimatorSystem>().Add(*this);
}

void Animator::Step(float deltaTime) {
    if (!controller_ || controller_->defaultState() < 0) return;
    // Remembered so that every later check can tell whether a callback restarted the animator
    // during this step.
    const unsigned serial = serial_;
    double eventsFrom = -1;  // a state just entered fires its events at time 0 too
    if (current_ < 0) {
        // The first step only enters the state: deltaTime is not applied, and the pose is that of
        // time 0.
        if (!EnterState(controller_->defaultState(), serial)) return;
    } else {
        eventsFrom = time_;
        const double advance = double(deltaTime) * speed * controller_->state(current_).speed();
        // A negative speed runs the clock backward, but no further than the state's start.
        time_ = std::max(0.0, time_ + advance);
        if (const int transition = FindTransition(); transition >= 0) {
            // The old state fires its events up to now before it is left. The new one starts at
            // time 0, so time beyond the exit point is not carried over.
            if (!FireEvents(eventsFrom, serial) || !TakeTransition(transition, serial)) return;
            eventsFrom = -1;
        }
    }
    // Ticks come before the pose, so a property that both write ends up with the curve's value.
    if (!RunBehaviours(&StateBehaviour::StateTick, serial)) return;
    ApplyPose();
    // The curves' setters are callbacks too, so the animator may have stopped during ApplyPose.
    if (StillRunning(serial)) FireEvents(eventsFrom, serial);
}

bool Animator::StillRunning(unsigned serial) const {
    // SetController and Rebind change serial_; an ordinary transition does not, so a step goes on
    // after taking one.
    return serial == serial_ && IsActiveAndEnabled();
}

float Animator::progress() const {
    // Whole passes count: 3 seconds into a state of length 2 gives 1.5. Needs a current state.
    return static_cast<float>(time_ / controller_->state(current_).length());
}

int Animator::FindTransition() {
    // Most frames nothing has changed since the last search: no parameter, no state, and no
    // exit time to wait for. Then the answer is the same, and the search is skipped.
    if (transitionsSettled_) return -1;
    const float p = progress();
    // Transitions from any state are tried first and win over the state's own; within a list the
    // first accepted one is taken.
    for (int index : controller_->anyStateTransitions())
        if (controller_->transition(index).Accepts(current_, p, values_)) return index;
    for (int index : controller_->transitionsFrom(current_))
        if (controller_->transition(index).Accepts(current_, p, values_)) return index;
    // An exit time can come due without any parameter changing, so such a state is searched every
    // frame. Otherwise the search rests until SetValue or EnterState clears the flag.
    transitionsSettled_ = !WaitsForExitTime(current_);
    return -1;
}

bool Animator::WaitsForExitTime(int state) {
    // Empty means not built yet: the table is made on first use and dropped by SetController. With
    // three states and an exit time only on a transition from state 1 it holds 0, 1, 0; one on an
    // any-state transition sets them all to 1.
    if (waitsForExitTime_.empty()) {
        bool anyState = false;
        for (int index : controller_->anyStateTransitions())
            anyState = anyState || controller_->transition(index).hasExitTime();
        waitsForExitTime_.assign(static_cast<size_t>(controller_->stateCount()), anyState ? 1 : 0);
        for (int s = 0; s < controller_->stateCount(); ++s)
            for (int index : controller_->transitionsFrom(s))
                if (controller_->transition(index).hasExitTime())
                    waitsForExitTime_[static_cast<size_t>(s)] = 1;
    }
    return waitsForExitTime_[static_cast<size_t>(state)] != 0;
}

bool Animator::TakeTransition(int transition, unsigned serial) {
    const AnimatorTransition& taken = controller_->transition(transition);
    // Only triggers this transition tests are used up; others stay set. This happens before
    // StateExit, so a trigger set again in that callback is not lost here.
    for (const auto& condition : taken.conditions()) {
        const auto& parameter = controller_->parameters()[static_cast<size_t>(condition.parameter)];
        if (parameter.kind == AnimatorParameter::Kind::Trigger)
            values_[static_cast<size_t>(condition.parameter)] = 0;
    }
    // A callback may replace the controller that owns taken, so false returns before taken is read
    // again.
    if (!RunBehaviours(&StateBehaviour::StateExit, serial)) return false;
    return EnterState(taken.to(), serial);
}

bool Animator::EnterState(int state, unsigned serial) {
    current_ = state;
    time_ = 0;
    // Minus infinity makes the quick test in FireEvents fail, so the first call in this state does
    // a full search.
    nextEventAt_ = -std::numeric_limits<double>::infinity();  // not known for this state yet
    transitionsSettled_ = false;
    for (int trigger : controller_->state(state).clearedOnEntry())
        values_[static_cast<size_t>(trigger)] = 0;
    return RunBehaviours(&StateBehaviour::StateEnter, serial);
}

bool Animator::RunBehaviours(Callback callback, unsigned serial) {
    auto& list = behaviours_[static_cast<size_t>(current_)];
    if (list.empty()) return true;
    const AnimatorStateInfo info = GetCurrentStateInfo();
    for (size_t i = 0; i < list.size(); ++i) {
        (list[i].get()->*callback)(*this, info);
        // Checked before list is touched again, because SetController in a callback empties
        // behaviours_.
        if (!StillRunning(serial)) return false;
    }
    return true;
}

bool Animator::FireEvents(double from, unsigned serial) {
    const AnimatorState& state = controller_->state(current_);
    const AnimationClip* clip = state.clip().get();
    if (!clip) return true;
    // Most frames pass no event: they are told apart from the rest without a search.
    if (from >= 0 && from <= time_ && time_ < nextEventAt_) return true;
    bool running = true;
    clip->ForEachEventPassed(from, time_, state.loop(), [&](const AnimationClip::Event& e) {
        const auto& components = object().components();
        // Handlers may add components: the ones added are looked at when the list runs out.
        for (size_t k = 0; running; ++k) {
            if (k == receivers_.size() && !FindNewReceivers()) break;
            const EventReceiver& r = receivers_[k];
            // The index is kept beside the receiver pointer for this question, which the receiver
            // interface cannot answer.
            if (components[r.index]->IsDestroyed()) continue;
            r.receiver->OnAnimationEvent(e.name);
            running = StillRunning(serial);
        }
        return running;
    });
    // After a restart the clip may be gone with its controller, so it is read again only while
    // running.
    if (running) nextEventAt_ = clip->NextEventAfter(time_, state.loop());
    return running;
}

bool Animator::FindNewReceivers() {
    // An object's components are only ever added to (a destroyed one keeps its place), so the
    // ones looked at once need no second look.
    const auto& components = object().components();
    const size_t before = receivers_.size();
    for (; receiversSeen_ < components.size(); ++receiversSeen_)
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(components[receiversSeen_].get()))
            receivers_.push_back({receiversSeen_, r});
    return receivers_.size() > before;
}

double Animator::WrappedTime(double time, double length) {
    // fmod is exact but slow, and a walking creature's clock is past its clip's first pass
    // nearly every frame. The rounding of the quotient may land a hair outside the pass.
    const double wrapped = time - std::floor(time / length) * length;
    // Time 5 with length 2 gives 5 - 2 * 2 = 1. The length must be above 0, which ApplyPose
    // checks.
    if (wrapped < 0) return wrapped + length;
    return wrapped >= length ? wrapped - length : wrapped;
}

void Animator::ApplyPose() {
    const AnimatorState& state = controller_->state(current_);
    const AnimationClip* clip = state.clip().get();
    if (!clip) return;
    const double length = clip->length();
    double at = 0;
    // Past its end a one-shot clip holds its last pose, while a looping one wraps, at exactly
    // length back to 0. time_ itself keeps counting, as the event search needs.
    if (length > 0)
        at = time_ < length ? time_ : (state.loop() ? WrappedTime(time_, length) : length);
    // Targets belong to one clip's bindings, so a change of clip finds them anew; Sample looks
    // again for single ones that went missing.
    if (clip != poseClip_) {
        poseClip_ = clip;
        poseTargets_ = clip->FindTargets(object());
    }
    clip->Sample(object(), poseTargets_, static_cast<float>(at));
}

}  // namespace wd
