#pragma once
// What the game does to the bodies of the play field, frame by frame: the moves its code
// makes by setting positions (the edge rule, a balloon's drift), which the engine's physics
// turns into Box2D teleports before the next step, and the creatures' walks, which it turns
// into velocities for the step (Rigidbody2D::MoveBy). A bare Box2D world given the same moves
// does the same physics as the game, without the engine around it.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace wd {
class Rigidbody2D;
}

namespace wd::bench {

class PlayField;

class MoveRecording {
public:
    struct Move {
        int body;  // index in the world's body list when the recording started
        b2Vec2 position;
        float angle;  // radians
    };
    struct Walk {
        int body;
        b2Vec2 velocity;  // the walk asked for this frame, over its one step
    };
    struct Frame {
        std::vector<Move> teleports;
        std::vector<Walk> walks;
    };

    /// Watches the bodies `field`'s world holds now and runs one frame of the field, to see
    /// where its physics leaves them; every frame the field runs after that adds one Frame,
    /// the moves to make before that frame's step. Bodies made later are not watched.
    explicit MoveRecording(PlayField& field);

    const std::vector<Frame>& frames() const { return state_->frames; }

private:
    struct Pose {
        b2Vec2 position;
        float angle;
        bool operator==(const Pose&) const = default;
    };
    // Shared with the engine's hooks, which live as long as the engine.
    struct State {
        std::vector<Ref<Rigidbody2D>> bodies;
        std::vector<Pose> afterPhysics;  // per body
        std::vector<Frame> frames;
        bool recording = false;
    };
    static bool Read(const Ref<Rigidbody2D>& body, Pose& pose);

    std::shared_ptr<State> state_;
};

}  // namespace wd::bench
