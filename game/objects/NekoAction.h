#pragma once
// A creature that walks about on its own: cats and the other animals. It wanders, turning a
// little at each new choice of direction, and turns back into the meadow when it comes
// near the edge it is kept within or up to the corner buttons; with comeClose it walks to
// the nearest finger and stands near it, and keeps away from other animals. Its picture faces the
// way it walks (mirrored for the rightward directions), and a throw sets the way it wanders on.
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "game/objects/CharaAction.h"

namespace wd::game {

class NekoAction : public CharaAction, public AnimationEventReceiver {
public:
    /// The clip event that ends a jump (the jump clip's last moment).
    static constexpr const char* kJumpEndEvent = "JumpEnd";
    /// "MoveDir" of a display piece in the collection screen.
    static constexpr int kCollectionDir = 5;

    /// Walking speed (units per second) before the record's speed factor.
    float moveSpeed = 0.6f;
    /// Walks to the nearest finger and keeps away from other animals.
    bool comeClose = false;
    /// Set when let go or leaving a balloon; the jump animation clears it. While set the
    /// creature neither comes to a finger nor keeps away from animals.
    bool nowJumping = false;

    /// The character Tick, then facing (mirrored for sectors 0, 1 and 7).
    void Tick() override;
    /// One step of the walk: a new direction every 0.2 to 1 seconds.
    void UpdateMove() override;
    /// The throw; afterwards it wanders the way it was thrown (when faster than 1 unit/s).
    void TouchObjectEnded() override;
    /// The jump clip's end clears nowJumping.
    void OnAnimationEvent(const std::string& name) override;

    /// The direction sector 0 to 7 (0 right, 2 up, 4 left, 6 down), -1 while standing.
    int direction() const { return dir_; }
    /// The heading wandering continues from, whole degrees; -1 before there is one.
    int heading() const { return preDir_; }
    /// The walking velocity, units per second.
    Vec3 walkVelocity() const { return add_; }

    /// A heading in whole degrees (180 to 540) towards (x, y), as single precision gives it.
    static int HeadingOf(float y, float x);
    /// The sector of a heading in whole degrees.
    static int SectorOf(int degrees);

private:
    /// The heading chosen now, or none (-1) with the creature standing.
    int ChooseHeading(Vec3 p);
    /// The nearest finger, when one is down and the hub has a touch input.
    bool NearestFinger(Vec3 p, Vec3& finger) const;
    /// `heading` turned back into the walk area where the creature at `p` is beyond its edge
    /// and heading out: mirrored off that edge.
    int TurnedBackIntoArea(int heading, Vec3 p) const;
    /// `heading` away from an animal, kept from pressing the creature at `p` into the edges
    /// of the walk area: along the edge it is beyond, or back out of a corner.
    int AwayAlongTheEdges(int heading, Vec3 p) const;
    /// Where the creature wanders: a little inside the area its screen edges keep it in, and
    /// with its whole body below the screen parts the hub asks creatures to keep clear of.
    Rect WalkArea() const;

    Vec3 add_;
    float moveTimer_ = 0;
    int dir_ = 6;
    int preDir_ = -1;
    Vec3 targetPosition_;
    float targetLength_ = 0.01f;
    float stopRadius_ = 1.0f;
    float toraRadius_ = 2.5f;
};

}  // namespace wd::game
