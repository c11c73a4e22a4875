#pragma once
// A box collider: the walls around the play field, and rectangular objects.
#include "engine/physics/Collider2D.h"

namespace wd {

class BoxCollider2D : public Collider2D {
public:
    /// Width and height in the object's local units (scaled by its world scale).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) override;

private:
    Vec2 size_{1, 1};
};

}  // namespace wd
