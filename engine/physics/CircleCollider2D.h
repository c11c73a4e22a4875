#pragma once
// A circle collider: the shape of cats, animals and balloons.
#include "engine/physics/Collider2D.h"

namespace wd {

class CircleCollider2D : public Collider2D {
public:
    /// Radius in the object's local units; the world radius grows with the larger of the
    /// object's world x and y scale.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    /// The radius as the physics has it, in world units.
    float worldRadius() const;

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) override;

private:
    float radius_ = 0.5f;
};

}  // namespace wd
