#pragma once
// A behaviour attached to an animator state. Each animator makes its own instances from
// the controller's factories, so a behaviour's fields belong to one animator. The animator
// calls, in its frame step: StateExit of the state it leaves before StateEnter of the state
// it enters, then StateTick of the current state every frame it runs.
namespace wd {

class Animator;
struct AnimatorStateInfo;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void StateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void StateTick(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void StateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace wd
