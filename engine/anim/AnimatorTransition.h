#pragma once
// A transition of an animator controller: from one state (or from any state) to another,
// taken in the frame when all its conditions hold and, if it has one, the current state's
// progress has reached its exit time. Transitions are instant. Made by
// AnimatorController::AddTransition / AddAnyStateTransition; the conditions chain:
//   flow->AddTransition("Title", "Game").WhenTrigger("Game");
//   flow->AddTransition("Reward", "Game").WhenTrigger("Game").AtExitTime(1);
// A transition without conditions and without exit time is taken at the first frame it is
// looked at. The triggers among its conditions are reset when it is taken.
#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"

namespace wd {

class AnimatorController;

class AnimatorTransition {
public:
    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less, Max };
        int parameter = -1;  // index in the controller's parameters
        Test test = Test::Equal;
        int operand = 0;
    };
    /// The source of a transition that starts from any state.
    static constexpr int kAnyState = -1;

    /// `from` and `to` are state indices; a negative `to` makes a transition that is never
    /// taken (its target was unknown, already reported).
    AnimatorTransition(AnimatorController& owner, int from, int to);

    AnimatorTransition& WhenTrigger(const std::string& trigger);
    AnimatorTransition& WhenBool(const std::string& name, bool value = true);
    AnimatorTransition& WhenIntEquals(const std::string& name, int value);
    AnimatorTransition& WhenIntNotEquals(const std::string& name, int value);
    AnimatorTransition& WhenIntGreater(const std::string& name, int value);
    AnimatorTransition& WhenIntLess(const std::string& name, int value);
    /// Waits until the current state's progress is at least `normalizedTime` (1 = the end
    /// of the clip's first pass; progress keeps counting, so on a looping state the exit
    /// time is reached once and then stays reached).
    AnimatorTransition& AtExitTime(float normalizedTime);
    /// Lets a transition from any state restart the state it leads to while that state is
    /// the current one; without it such a transition is passed over.
    AnimatorTransition& AllowSelf(bool allow = true);

    /// Whether the transition may be taken now, from state `current` at `progress`, with
    /// the animator's parameter values.
    bool Accepts(int current, float progress, const std::vector<int>& values) const;

    int from() const { return from_; }
    int to() const { return to_; }
    /// Whether the transition waits for a point of the state's progress.
    bool hasExitTime() const { return hasExitTime_; }
    const std::vector<Condition>& conditions() const { return conditions_; }

private:
    AnimatorTransition& When(const std::string& name, AnimatorParameter::Kind kind,
                             Condition::Test test, int operand);

    AnimatorController& owner_;
    int from_;
    int to_;
    std::vector<Condition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 0;
    bool canTransitionToSelf_ = false;
    bool broken_ = false;  // a condition named a missing parameter
};

}  // namespace wd
