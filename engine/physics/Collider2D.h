#pragma once
// What a 2D collider shares, whatever its shape: it gives the nearest Rigidbody2D at or
// above its object a fixture (or, with no body around, a static body of its own), sized by
// the object's world scale. A disabled collider, or one on an inactive object, has no
// fixture: it neither collides nor answers point queries.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace wd {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    /// Centre of the shape in the object's local space (scaled with the object).
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// A trigger overlaps without colliding; point queries see it unless asked not to.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Mass per unit area, for bodies whose mass comes from their shapes.
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    /// Restitution: 0 stops dead on impact, 1 bounces back at full speed.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// Collision filtering: the layers a collider is on, and the layers it collides with
    /// (two colliders collide when each one's mask holds the other's layers). Point queries
    /// ignore the filter. Everything is on layer 1 and collides with everything by default.
    std::uint16_t collisionLayers() const { return layers_; }
    std::uint16_t collisionMask() const { return mask_; }
    void SetCollisionFilter(std::uint16_t layers, std::uint16_t mask);

    /// The body this collider moves with, or nullptr for a collider of its own static body.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    /// Whether the collider is in the physics world right now.
    bool isAttached() const { return fixture_ != nullptr; }
    /// Whether the world point lies inside the shape as the physics has it.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// What the shape weighs at its density (0 while detached).
    float mass() const;

    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;
    void OnSceneChanged(Scene& previous) override;

    // Used by Rigidbody2D and the world.
    void AttachIfShown();
    void Reattach();
    /// Called by the Rigidbody2D whose body is going away (with this fixture).
    void LoseBody();
    /// Rebuilds the shape when the object's world scale has changed since it was built.
    void RefreshIfRescaled();

protected:
    /// Where the shape sits on its body and how the object scales it.
    struct ShapeFrame {
        Vec2 center;  ///< in body space
        float angle;  ///< radians, relative to the body
        Vec2 scale;   ///< the object's world scale
    };
    /// Creates this collider's fixture on `body` from `def` (material and flags set).
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) = 0;
    /// Rebuilds the fixture after a change of shape (no-op while detached).
    void RefreshShape();

private:
    void Attach();
    void Detach();
    void BuildFixture();
    Vec2 ShapeScale() const;

    Vec2 offset_{};
    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    std::uint16_t layers_ = 0x0001;
    std::uint16_t mask_ = 0xFFFF;

    bool shown_ = false;
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* body_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    b2Fixture* fixture_ = nullptr;
    Vec2 builtScale_{};
    int colliderSlot_ = -1;  // in the world's watched colliders while attached
    int ownBodySlot_ = -1;   // the own static body in the world's tracked bodies
};

}  // namespace wd
