#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace wd {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    RefreshShape();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, const ShapeFrame& frame) {
    // Box2D cannot take a box without area; a flattened one keeps a sliver of thickness.
    constexpr float kMinHalf = 0.5f * b2_linearSlop;
    float hx = std::max(std::fabs(size_.x * frame.scale.x) * 0.5f, kMinHalf);
    float hy = std::max(std::fabs(size_.y * frame.scale.y) * 0.5f, kMinHalf);
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, b2Vec2(frame.center.x, frame.center.y), frame.angle);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace wd
