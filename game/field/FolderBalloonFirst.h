#pragma once
// The spawn timer's first state: it stretches its own one-second clip to the wait before
// the first balloon, and on leaving sets the pace of every later balloon.
#include "engine/anim/StateBehaviour.h"

namespace wd {
class Animator;
}

namespace wd::game {

class MyBalloonParam;

class FolderBalloonFirst : public StateBehaviour {
public:
    /// Speed from firstAppearTime.
    void StateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    /// Speed from appearTime.
    void StateExit(Animator& animator, const AnimatorStateInfo& state) override;

    /// The speed that stretches a clip of `l` seconds to `t` seconds: l / t, or 10 when t is
    /// not positive.
    static float AnimationSpeed(float l, float t) { return t > 0 ? l / t : 10.0f; }

private:
    /// The tuning of the spawner whose animator this is; null before the hub registered it.
    static const MyBalloonParam* TuningOf(const Animator& animator);
    void SetAnimationSpeed(Animator& animator, float l, float t) const;

    /// The length in seconds of the clips of the spawn-timer states.
    float baseLength = 1.0f;
};

}  // namespace wd::game
