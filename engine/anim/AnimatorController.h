#pragma once
// An animator controller: the authored graph of states that animators play. Content code
// builds one per kind of animator and shares it (std::shared_ptr) among every animator
// that uses it; each animator keeps its own parameter values, state and behaviours.
//
//   auto flow = std::make_shared<AnimatorController>("Flow");
//   flow->AddTrigger("Game");
//   flow->AddState("Title").Behaviour<SequenceTitle>();          // the first state is the default
//   flow->AddState("Game").Behaviour<SequenceGame>().ClearOnEntry("Game");
//   flow->AddTransition("Title", "Game").WhenTrigger("Game");
//   flow->AddAnyStateTransition("Reward").WhenTrigger("Reward");
//
// Add parameters before the states and transitions that name them, and states before the
// transitions between them. A name that is unknown or of the wrong kind is an authoring
// error: it is reported on stderr with the controller's name, kept in errors(), and the
// transition or clear-on-entry that named it never acts. Build the controller completely
// before an animator uses it.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace wd {

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "");
    ~AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return name_; }

    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddInteger(const std::string& name, int defaultValue = 0);
    AnimatorController& AddTrigger(const std::string& name);

    /// Adds a state; the first one added is the default state.
    AnimatorState& AddState(const std::string& name);
    void SetDefaultState(const std::string& name);
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);

    /// The parameter's index, or -1 when there is none of that name (and kind).
    int FindParameter(const std::string& name) const;
    int FindParameter(const std::string& name, AnimatorParameter::Kind kind) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    /// The state's index, or -1.
    int FindState(const std::string& name) const;
    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return *states_[static_cast<size_t>(index)]; }
    /// -1 while there are no states.
    int defaultState() const { return defaultState_; }

    const AnimatorTransition& transition(int index) const {
        return *transitions_[static_cast<size_t>(index)];
    }
    /// Indices of the transitions from any state, in the order added.
    const std::vector<int>& anyStateTransitions() const { return anyState_; }
    /// Indices of the transitions from state `index`, in the order added.
    const std::vector<int>& transitionsFrom(int index) const {
        return outgoing_[static_cast<size_t>(index)];
    }

    /// Authoring errors found while building, in the order found.
    const std::vector<std::string>& errors() const { return errors_; }
    void ReportError(const std::string& what);
    /// Reports on stderr, once per name, that an animator used a parameter the controller
    /// does not have (as a `kind`); the animator then ignores the call.
    void WarnUnknownParameter(const std::string& parameter, AnimatorParameter::Kind kind) const;

private:
    AnimatorController& AddParameter(const std::string& name, AnimatorParameter::Kind kind,
                                     int defaultValue);
    AnimatorTransition& AddTransitionBetween(int from, const std::string& to);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::unordered_map<std::string, int> parameterIndex_;
    // Owned one by one so that the references the builders return stay valid.
    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::unordered_map<std::string, int> stateIndex_;
    int defaultState_ = -1;
    std::vector<std::unique_ptr<AnimatorTransition>> transitions_;
    std::vector<int> anyState_;
    std::vector<std::vector<int>> outgoing_;  // per state
    std::vector<std::string> errors_;
    mutable std::set<std::string> warned_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace wd
