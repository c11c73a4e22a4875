#pragma once
// Everything on the play field that a finger can pick up, drag and flick: cats, animals,
// accessories, items and balloons. It remembers the object's last few positions, takes the
// object out of physics while a finger holds it, throws it with the speed of its last frames
// when the finger lets go, and starts its removal (off to the RemoveTemporary folder, the
// "Remove" animation, then gone). The touch input moves the held object itself.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/control/GameOrder.h"
#include "game/field/FolderControl.h"

namespace wd {
class Animator;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace wd

namespace wd::game {

class ControlSequence;

class HoldAction : public Component, public FolderControl::Resident {
public:
    /// Whether the touch input may pick the object up; cleared by RemoveStart.
    bool enableHold = false;
    /// The object that carries the visible body; the object itself when the template names none.
    Ref<SceneObject> bodyObj;
    /// The removal animation: its length is the time from RemoveStart to destruction.
    AnimationClipRef endAnimation;
    /// The hub; set by whoever creates the object.
    Ref<ControlSequence> controlSequence;
    /// The object's own local scale, taken at Setup.
    Vec3 orgScale{1, 1, 1};
    /// Object position minus finger position at pick-up (written by the touch input).
    Vec2 holdOffset;
    /// Found at Setup: the body's renderer, the object's body and animator (each may be absent).
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Rigidbody2D> rigid;
    Ref<Animator> anim;
    /// Cap on the throw speed (units per second); also the speed of the full spin.
    float maxSpeed = 8.0f;

    /// Spin of a throw at full speed, degrees per second (two turns).
    static constexpr float kFullSpin = 720.0f;

    /// Its place in the game's order (game/control/GameOrder.h).
    static constexpr int kExecutionOrder = order::Of(order::Step::Holdables);
    int ExecutionOrder() const override { return kExecutionOrder; }

    /// Takes the scale, the body object and the components.
    void Setup() override;
    /// Records the object's world position (every frame, held or not, paused or not).
    void Tick() override;
    /// A finger picked the object up: kinematic and at rest. An override may refuse the
    /// hold by clearing enableHold.
    virtual void TouchObjectBegan();
    /// The finger let go: dynamic again and thrown with the average movement of the last
    /// frames, capped at maxSpeed, spinning with the throw unless its rotation is frozen.
    virtual void TouchObjectEnded();
    /// Another screen covered the field while a finger held it: no throw (nothing may burst,
    /// be used up or fly off unseen), only dynamic again and at rest. An override also puts
    /// away its held pose, so that the object goes on as if it had not been touched.
    virtual void TouchObjectForgotten();
    /// No longer holdable, parked in the RemoveTemporary folder, "Remove" fired, destroyed
    /// once endAnimation has run.
    void RemoveStart() override;

    /// The recorded world positions, oldest first.
    const std::vector<Vec3>& prevPositions() const { return prevPositions_; }
    /// Where the object was as its tick began this frame (the last position recorded).
    Vec3 tickPosition() const { return prevPositions_.back(); }

protected:
    /// Whether the game is paused (the hub's touch input says so).
    bool Paused() const;

private:
    std::vector<Vec3> prevPositions_;
    int maxCount_ = 5;
};

}  // namespace wd::game
