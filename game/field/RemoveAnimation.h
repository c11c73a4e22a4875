#pragma once
// The little marks above a balloon (new kind, rewarded video) go away with a hop: asked to
// go, the mark leaves its balloon for the removal folder, jumps up and away spinning under
// gravity, and is destroyed two seconds later. A mark template carries no rigid body of its
// own: the hop adds one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wd::game {

class ControlSequence;

class RemoveAnimation : public Component {
public:
    /// Seconds from the hop to the mark's destruction.
    static constexpr float kLifeSeconds = 2.0f;
    /// Launch speed (units per second) and spin (degrees per second) are drawn from these.
    static constexpr float kSpeedMin = 5.0f, kSpeedMax = 6.0f;
    static constexpr float kSpinMin = 720.0f, kSpinMax = 1440.0f;

    /// The hub; set by the balloon that makes the mark.
    Ref<ControlSequence> controlSequence;

    /// Sends the mark away: upwards, up to 45 degrees to either side, turning against its
    /// horizontal direction.
    void RemoveWithAnimation();
};

}  // namespace wd::game
