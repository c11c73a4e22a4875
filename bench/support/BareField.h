#pragma once
// The play field's physics with nothing of the engine around it: a Box2D world holding a copy
// of every body of a scene's world (type, pose, damping, mass, fixtures with their shapes and
// materials), stepped once a frame with the engine's step and iterations. Each frame does
// what the game's code does to the bodies, in plain Box2D: every dynamic body (a walking
// cat) gets a new walking velocity each step, turning now and then and heading back inside
// at the screen edges, and every kinematic body (a balloon) is moved a fixed step sideways.
// This is the yardstick the engine's frame is measured against.
#include <box2d/box2d.h>

#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace wd::bench {

class BareField {
public:
    /// Copies the bodies of `source`; walkers keep inside `bounds` (world units).
    BareField(const b2World& source, Rect bounds);

    /// One frame: velocities and drift set, then one fixed step.
    void Frame();
    const b2World& world() const { return world_; }
    int walkerCount() const { return static_cast<int>(walkers_.size()); }

private:
    struct Walker {
        b2Body* body;
        float heading;  // radians
        float timer;    // seconds to the next turn
    };
    void Copy(const b2Body& body);
    void Walk(Walker& walker);

    b2World world_;
    Rect bounds_;
    std::vector<Walker> walkers_;
    std::vector<b2Body*> drifters_;
    std::mt19937 random_{20240601u};
};

}  // namespace wd::bench
