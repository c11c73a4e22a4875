#pragma once
// The "NEW" moment: when a balloon sets free a kind the player has never met, a little banner
// rides above that creature for a short while and goes. It is an effect, not a resident: it
// lives under the removal folder, so no folder counts, saves or trims it, and it needs no
// record. It keeps inside the screen, so a creature met at the very top still shows it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace wd::game {

class ControlSequence;

class NewKindMoment : public Component {
public:
    /// After the holdables, so that it follows where its creature went this frame.
    static constexpr int kExecutionOrder = 150;
    /// Seconds from its appearance to its destruction.
    static constexpr float kLifeSeconds = 1.8f;
    /// The gap between the top of the creature's picture and the moment's centre.
    static constexpr float kGap = 0.25f;

    /// How far the moment's picture may reach from its centre, at any moment of its own
    /// animation (its pop and bob), along x and y; authored with the template.
    Vec2 reach{0.5f, 0.5f};

    /// A copy of `moment` over `creature`, under the hub's removal folder, gone after its life.
    /// `rank` is its place among the moments one burst shows: every second one rides a banner
    /// higher, so that creatures set free side by side do not hide each other's banner.
    static SceneObject& Show(const Template& moment, SceneObject& creature, ControlSequence& hub,
                             int rank = 0);

    int ExecutionOrder() const override { return kExecutionOrder; }
    /// Keeps over its creature, every frame.
    void Tick() override;

private:
    /// Stays over the creature (where it was last, once it has gone), inside the screen.
    void Follow();

    Ref<SceneObject> creature_;
    /// Height of the moment's centre above the creature's position.
    float height_ = 0;
    Vec3 lastSeen_{};
};

}  // namespace wd::game
