/*
 * Collects a transition's conditions by parameter index and decides whether it may be taken. The
 * When... methods all go through When, which looks the name up in the controller; Accepts then
 * tests the conditions against an animator's own values. It changes nothing, so resetting the
 * triggers is left to the caller.
 */
#include "engine/anim/AnimatorTransition.h"

#include "engine/anim/AnimatorController.h"

namespace wd {

namespace {
using Kind = AnimatorParameter::Kind;
using Test = AnimatorTransition::Condition::Test;

// Greater and Less are strict: with operand 3, a value of 3 passes neither.
bool Holds(const AnimatorTransition::Condition& c, int value) {
    switch (c.test) {
        case Test::Equal:
            return value == c.operand;
        case Test::NotEqual:
            return value != c.operand;
        case Test::Greater:
            return value > c.operand;
        case Test::Less:
            return value < c.operand;
        case Test::Max:
            break;
    }
    return false;
}
}  // namespace

AnimatorTransition::AnimatorTransition(AnimatorController& owner, int from, int to)
    : owner_(owner), from_(from), to_(to) {}

AnimatorTransition& AnimatorTransition::WhenTrigger(const std::string& trigger) {
    // A set trigger holds the value 1.
    return When(trigger, Kind::Trigger, Test::Equal, 1);
}

AnimatorTransition& AnimatorTransition::WhenBool(const std::string& name, bool value) {
    return When(name, Kind::Bool, Test::Equal, value ? 1 : 0);
}

AnimatorTransition& AnimatorTransition::WhenIntEquals(const std::string& name, int value) {
    return When(name, Kind::Integer, Test::Equal, value);
}

AnimatorTransition& AnimatorTransition::WhenIntNotEquals(const std::string& name, int value) {
    return When(name, Kind::Integer, Test::NotEqual, value);
}

AnimatorTransition& AnimatorTransition::WhenIntGreater(const std::string& name, int value) {
    return When(name, Kind::Integer, Test::Greater, value);
}

AnimatorTransition& AnimatorTransition::WhenIntLess(const std::string& name, int value) {
    return When(name, Kind::Integer, Test::Less, value);
}

AnimatorTransition& AnimatorTransition::AtExitTime(float normalizedTime) {
    hasExitTime_ = true;
    exitTime_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::AllowSelf(bool allow) {
    canTransitionToSelf_ = allow;
    return *this;
}

AnimatorTransition& AnimatorTransition::When(const std::string& name, Kind kind, Test test,
                                             int operand) {
    const int index = owner_.FindParameter(name, kind);
    if (index < 0) {
        owner_.ReportError(std::string("a transition tests \"") + name + "\", which is not a " +
                           AnimatorParameter::KindName(kind) + " parameter of the controller");
        // Dropping just the bad condition would loosen the transition; with no other condition it
        // would be taken at once. The flag blocks it for good.
        broken_ = true;
        return *this;
    }
    conditions_.push_back({index, test, operand});
    return *this;
}

bool AnimatorTransition::Accepts(int current, float progress,
                                 const std::vector<int>& values) const {
    // The target test also stops transitions from an unknown source, whose from_ of -1 would
    // otherwise pass as kAnyState.
    if (broken_ || to_ < 0) return false;
    // From any state, only a move to the current state is refused, unless AllowSelf was called;
    // otherwise the source must be the current state. With current 2, any-state to 2 is refused,
    // any-state to 1 passes, and 1 to 2 is refused.
    if (from_ == kAnyState ? (to_ == current && !canTransitionToSelf_) : from_ != current)
        return false;
    // With exit time 1, progress 0.98 waits and 1.03 passes, so a frame need not land exactly on
    // it.
    if (hasExitTime_ && progress < exitTime_) return false;
    // All conditions must hold; an empty list passes.
    for (const Condition& c : conditions_)
        if (!Holds(c, values[static_cast<size_t>(c.parameter)])) return false;
    return true;
}

}  // namespace wd
