/*
 * Supplies the circle shape for the shared collider code, with one scaling rule behind both
 * worldRadius and the fixture.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace wd {

namespace {
// A circle cannot stretch into an ellipse, so the larger axis decides and signs drop out: radius
// 0.5 at scale (-2, 1) gives 1.
float ScaledRadius(float radius, Vec2 scale) {
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}
}  // namespace

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    RefreshShape();
}

float CircleCollider2D::worldRadius() const {
    return ScaledRadius(radius_, transform().lossyScale().xy());
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def,
                                           const ShapeFrame& frame) {
    b2CircleShape shape;
    shape.m_p.Set(frame.center.x, frame.center.y);
    shape.m_radius = ScaledRadius(radius_, frame.scale);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace wd
