#pragma once
// A 2D rigid body: puts its object under the physics world's control. The colliders on the
// object and below it (down to the next Rigidbody2D) make up its shape. A body of an object
// that is inactive, or of a disabled or non-simulated Rigidbody2D, leaves the simulation: it
// neither moves, collides nor shows up in point queries.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace wd {

class Collider2D;
class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    enum class BodyType {
        Dynamic,    ///< moved by velocity, forces and collisions
        Kinematic,  ///< moved by its velocity only; pushes dynamic bodies, is not pushed
        Static,     ///< never moves by itself
        Max
    };

    BodyType bodyType() const { return bodyType_; }
    /// Changing the type keeps the pose and (except to Static) the velocity.
    void SetBodyType(BodyType type);

    /// Linear velocity, units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Angular velocity, degrees per second (anticlockwise positive).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Drag: the fraction of velocity lost per second, roughly.
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    /// A body with frozen rotation never turns, not even on collision.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// A body that is not simulated leaves the physics while its component stays.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    /// What a body without colliders weighs, so that gravity and impulses act on it.
    static constexpr float kShapelessMass = 1.0f;

    /// Mass: from the colliders' density and area, unless set; kShapelessMass without colliders.
    float mass() const;
    /// Fixes the mass whatever the colliders say (a value <= 0 goes back to density).
    void SetMass(float mass);

    /// The body's pose as the simulation has it (world position, degrees).
    Vec2 position() const;
    float rotation() const;
    /// Moves the body to `target` during the next step, sweeping through what lies between
    /// (unlike setting the transform, which teleports).
    void MovePosition(Vec2 target);
    /// Walks the body by `offset` over the coming steps, through the solver rather than by
    /// a teleport: what it walks into stops it, its own velocity (a throw, a push) carries
    /// on beside the walk, and a walk that was stopped leaves no push behind. Offsets asked
    /// before a step add up. A body the simulation does not move (kinematic, static, outside
    /// the world) is moved at once.
    void MoveBy(Vec2 offset);
    /// What MoveBy has asked for that the steps have not covered yet.
    Vec2 offsetToCome() const { return walkToCome_; }
    /// A force through the centre of mass, applied during the next step.
    void AddForce(Vec2 force);
    /// An impulse through the centre of mass: changes the velocity at once.
    void AddImpulse(Vec2 impulse);

    void Prepare() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;
    void OnSceneChanged(Scene& previous) override;

    // Used by the colliders and the world.
    /// The Box2D body, made on first use in the world of the object's scene.
    b2Body& EnsureBody();
    b2Body* body() const { return body_; }
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// Colliders changed the shapes: the mass is recomputed (or a set mass kept).
    void RefreshMass();
    void BeginMove(float stepSeconds);
    void EndMove();
    /// One step of the walk MoveBy asked for, taking 1/`stepsLeft` of what is left.
    void BeginWalkStep(float stepSeconds, int stepsLeft);
    void EndWalkStep(float stepSeconds, Vec2 gravity);

private:
    void CreateBody(PhysicsWorld& world);
    void DestroyBody();
    void UpdateLiveness();
    void AdoptColliders();

    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    float massOverride_ = 0;
    Vec2 velocity_{};            // kept while there is no body
    float angularVelocity_ = 0;  // degrees per second, kept while there is no body
    Vec2 moveTarget_{};
    Vec2 velocityBeforeMove_{};
    bool movePending_ = false;
    bool moving_ = false;
    Vec2 walkToCome_{};
    Vec2 stepWalk_{};     // the walking velocity of the step under way
    Vec2 ownVelocity_{};  // the body's velocity before the step under way, without the walk

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    bool shown_ = false;
    int slot_ = -1;  // in the world's tracked bodies while simulated
    std::vector<Collider2D*> colliders_;
};

}  // namespace wd
