/*
 * Keeps a Box2D fixture in step with its component. Showing the collider attaches it to a
 * Rigidbody2D's body or to a static body of its own; hiding or destroying it detaches it. Setters
 * and scale changes rebuild the fixture on the same body. A non-null fixture_ is the mark of being
 * attached, and Attach, Detach and RefreshShape test it first, so repeated calls do no harm.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace wd {

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    RefreshShape();
}

void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    RefreshShape();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    RefreshShape();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    RefreshShape();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    RefreshShape();
}

void Collider2D::SetCollisionFilter(std::uint16_t layers, std::uint16_t mask) {
    layers_ = layers;
    mask_ = mask;
    RefreshShape();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return fixture_ && fixture_->TestPoint(b2Vec2(worldPoint.x, worldPoint.y));
}

float Collider2D::mass() const {
    if (!fixture_) return 0;
    b2MassData data;
    fixture_->GetMassData(&data);
    return data.mass;
}

void Collider2D::OnShown() {
    // Kept apart from the attachment, so a collider that has lost its body still knows it should
    // have one.
    shown_ = true;
    Attach();
}

void Collider2D::OnHidden() {
    shown_ = false;
    Detach();
}

void Collider2D::OnDestroy() { Detach(); }

void Collider2D::OnSceneChanged(Scene& /*previous*/) {
    // Detach uses the stored world_, so the fixture leaves the old physics world before Attach
    // looks up the new scene's.
    if (fixture_) Reattach();
}

void Collider2D::AttachIfShown() {
    if (shown_ && !IsDestroyed()) Attach();
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

void Collider2D::Attach() {
    if (fixture_) return;
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    world_ = &world;
    rigidbody_ = object().GetComponentInParent<Rigidbody2D>();
    if (rigidbody_) {
        body_ = &rigidbody_->EnsureBody();
        rigidbody_->AddCollider(*this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBody_ = world.world().CreateBody(&def);
        body_ = ownBody_;
        world.TrackBody(*ownBody_, transform(), ownBodySlot_);
    }
    BuildFixture();
    world.TrackCollider(*this, colliderSlot_);
}

void Collider2D::Detach() {
    if (!fixture_) return;
    world_->UntrackCollider(colliderSlot_);
    // Destroying a body takes its fixtures along, so only a shared body needs its fixture removed
    // and its mass refreshed.
    if (ownBody_) {
        world_->UntrackBody(ownBodySlot_);
        world_->world().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        body_->DestroyFixture(fixture_);
        rigidbody_->RemoveCollider(*this);
        rigidbody_->RefreshMass();
    }
    fixture_ = nullptr;
    body_ = nullptr;
    rigidbody_ = nullptr;
}

void Collider2D::LoseBody() {
    world_->UntrackCollider(colliderSlot_);
    fixture_ = nullptr;
    body_ = nullptr;
    rigidbody_ = nullptr;
    // Queued rather than attached here, as the old body is still going away.
    if (shown_) scene().System<PhysicsWorld>().QueueAttach(*this);
}

void Collider2D::RefreshShape() {
    if (!fixture_) return;
    // The body and the tracking slots stay as they are; only the fixture is replaced.
    body_->DestroyFixture(fixture_);
    BuildFixture();
}

void Collider2D::RefreshIfRescaled() {
    if (ShapeScale() != builtScale_) RefreshShape();
}

Vec2 Collider2D::ShapeScale() const {
    Vec3 s = transform().lossyScale();
    // A centred shape is the same mirrored or not; cats mirror themselves to face the way
    // they walk, and that must not rebuild their fixtures.
    if (offset_ == Vec2{}) return {std::fabs(s.x), std::fabs(s.y)};
    // With an offset the sign matters: offset x 1 lands at -1 once the x scale flips, so the shape
    // must be rebuilt.
    return s.xy();
}

void Collider2D::BuildFixture() {
    builtScale_ = ShapeScale();
    Vec3 scale = transform().lossyScale();
    // Holds when the body stands for this very object: the centre is the scaled offset and there
    // is no extra turn.
    ShapeFrame frame{{offset_.x * scale.x, offset_.y * scale.y}, 0, scale.xy()};
    if (rigidbody_ && &rigidbody_->object() != &object()) {
        // A collider below its body's object sits where its object is now, relative to
        // the body's object (the body itself may not have caught up with a move yet).
        const Transform& bodyTransform = rigidbody_->transform();
        Vec2 rel = transform().LocalToWorld().Apply(offset_) - bodyTransform.position().xy();
        float bodyRadians = bodyTransform.rotation() * kDeg2Rad;
        float c = std::cos(bodyRadians), s = std::sin(bodyRadians);
        // Turns the world offset back by the body's angle: with the body at 90 degrees, rel (0, 2)
        // becomes (2, 0).
        frame.center = {c * rel.x + s * rel.y, -s * rel.x + c * rel.y};
        frame.angle = transform().rotation() * kDeg2Rad - bodyRadians;
    }
    b2FixtureDef def;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.filter.categoryBits = layers_;
    def.filter.maskBits = mask_;
    // Lets code that holds only the fixture find its collider again.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = CreateFixture(*body_, def, frame);
    // A rebuilt shape may weigh differently, so the body's mass follows each build.
    if (rigidbody_) rigidbody_->RefreshMass();
}

}  // namespace wd
