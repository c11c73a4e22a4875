#pragma once
// The play field's physics with nothing of the engine around it: a Box2D world holding a copy
// of every body of a scene's world (type, pose, damping, mass, fixtures with their shapes and
// materials), stepped once a frame with the engine's step and iterations. A frame moves the
// bodies one of two ways, then steps:
//   Replay          the moves the game made in a recorded frame of the real play field
//                   (MoveRecording): the same bodies moved the same way, the yardstick the
//                   engine's frame is measured against.
//   WalkByVelocity  every dynamic body (a walking cat) gets a walking velocity, turning now
//                   and then and heading back inside at the screen edges, and every kinematic
//                   body (a balloon) is moved a fixed step sideways: the cheapest way Box2D
//                   could move such a crowd.
#include <box2d/box2d.h>

#include <random>
#include <vector>

#include "bench/support/MoveRecording.h"
#include "engine/core/Math.h"

namespace wd::bench {

class BareField {
public:
    /// Copies the bodies of `source`; walkers keep inside `bounds` (world units).
    BareField(const b2World& source, Rect bounds);

    /// One frame: the recorded moves (body indices as in MoveRecording), then one step.
    void Replay(const MoveRecording::Frame& moves);
    /// One frame: velocities and drift set, then one step.
    void WalkByVelocity();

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
    void Step();

    b2World world_;
    Rect bounds_;
    std::vector<b2Body*> copies_;  // in the source's body-list order
    std::vector<Walker> walkers_;
    std::vector<b2Body*> drifters_;
    std::mt19937 random_{20240601u};
};

}  // namespace wd::bench
