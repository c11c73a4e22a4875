/*
 * Builds the graph that animators later read, by turning authored names into indices. Parameters,
 * states and transitions go into vectors that only grow, so an index stays valid once given out;
 * the name maps are needed while building and for look-ups by name. Transitions are filed by
 * source, either in the any-state list or under their state, which keeps the order they were
 * added. Authoring mistakes are recorded and building carries on, so a builder chain still gets an
 * object to work on.
 */
#include "engine/anim/AnimatorController.h"

#include <iostream>

namespace wd {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController::~AnimatorController() = default;

AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    return AddParameter(name, AnimatorParameter::Kind::Bool, defaultValue ? 1 : 0);
}

AnimatorController& AnimatorController::AddInteger(const std::string& name, int defaultValue) {
    return AddParameter(name, AnimatorParameter::Kind::Integer, defaultValue);
}

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    return AddParameter(name, AnimatorParameter::Kind::Trigger, 0);
}

AnimatorController& AnimatorController::AddParameter(const std::string& name,
                                                     AnimatorParameter::Kind kind,
                                                     int defaultValue) {
    // Names are unique across kinds: adding a bool "Run" and then an integer "Run" keeps the bool
    // and its default.
    if (parameterIndex_.count(name)) {
        ReportError("parameter \"" + name + "\" is added twice; the first one stays");
        return *this;
    }
    // The size before the push is the new index, so the third parameter gets 2.
    parameterIndex_.emplace(name, static_cast<int>(parameters_.size()));
    parameters_.push_back({name, kind, defaultValue});
    return *this;
}

AnimatorState& AnimatorController::AddState(const std::string& name) {
    if (int existing = FindState(name); existing >= 0) {
        ReportError("state \"" + name + "\" is added twice; the first one is built on");
        // Returning the existing state keeps indices unique per name; further calls in the chain
        // add to that state.
        return *states_[static_cast<size_t>(existing)];
    }
    const int index = stateCount();
    states_.push_back(std::make_unique<AnimatorState>(*this, name));
    stateIndex_.emplace(name, index);
    // Keeps outgoing_ as long as states_, since both are indexed by state.
    outgoing_.emplace_back();
    if (defaultState_ < 0) defaultState_ = index;
    return *states_.back();
}

void AnimatorController::SetDefaultState(const std::string& name) {
    const int index = FindState(name);
    if (index < 0) {
        ReportError("the default state \"" + name + "\" does not exist");
        // The previous default stays in force.
        return;
    }
    defaultState_ = index;
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from,
                                                      const std::string& to) {
    const int source = FindState(from);
    // FindState's -1 equals kAnyState, so passing it on would file the transition as one from any
    // state. It goes into neither list here, and its target of -1 makes Accepts refuse it.
    if (source < 0) {
        ReportError("a transition leaves the unknown state \"" + from + "\"");
        // Kept so that the caller's chain still has something to configure; never taken.
        transitions_.push_back(std::make_unique<AnimatorTransition>(*this, source, -1));
        return *transitions_.back();
    }
    return AddTransitionBetween(source, to);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    return AddTransitionBetween(AnimatorTransition::kAnyState, to);
}

AnimatorTransition& AnimatorController::AddTransitionBetween(int from, const std::string& to) {
    const int target = FindState(to);
    // The transition is still filed under its source, with target -1, which Accepts refuses.
    if (target < 0) ReportError("a transition leads to the unknown state \"" + to + "\"");
    const int index = static_cast<int>(transitions_.size());
    transitions_.push_back(std::make_unique<AnimatorTransition>(*this, from, target));
    if (from == AnimatorTransition::kAnyState)
        anyState_.push_back(index);
    else
        outgoing_[static_cast<size_t>(from)].push_back(index);
    return *transitions_.back();
}

int AnimatorController::FindParameter(const std::string& name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// A parameter of the right name but another kind counts as missing, which is how the builders
// catch a trigger used as a bool.
int AnimatorController::FindParameter(const std::string& name, AnimatorParameter::Kind kind) const {
    const int index = FindParameter(name);
    return index >= 0 && parameters_[static_cast<size_t>(index)].kind == kind ? index : -1;
}

int AnimatorController::FindState(const std::string& name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

void AnimatorController::ReportError(const std::string& what) {
    errors_.push_back(what);
    std::cerr << "animator controller \"" << name_ << "\": " << what << "\n";
}

void AnimatorController::WarnUnknownParameter(const std::string& parameter,
                                              AnimatorParameter::Kind kind) const {
    // The insert fails for a name already warned about, whatever the kind. The set belongs to the
    // shared controller, so several animators using the same wrong name give one warning between
    // them; it is mutable because they hold the controller as const.
    if (!warned_.insert(parameter).second) return;
    std::cerr << "animator controller \"" << name_ << "\" has no "
              << AnimatorParameter::KindName(kind) << " parameter \"" << parameter
              << "\"; the animator ignores it\n";
}

}  // namespace wd
