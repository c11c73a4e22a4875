#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace wd {

namespace {
b2BodyType ToBox2D(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    RefreshMass();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? FromBox2D(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToBox2D(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    angularDamping_ = damping;
    if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    RefreshMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    simulated_ = value;
    UpdateLiveness();
}

float Rigidbody2D::mass() const {
    if (body_ && body_->GetType() == b2_dynamicBody) return body_->GetMass();
    if (massOverride_ > 0) return massOverride_;
    // Box2D gives kinematic bodies no mass; report what the shapes would weigh.
    float sum = 0;
    for (const Collider2D* c : colliders_) sum += c->mass();
    return sum > 0 ? sum : kShapelessMass;
}

void Rigidbody2D::SetMass(float value) {
    massOverride_ = value > 0 ? value : 0;
    RefreshMass();
}

void Rigidbody2D::RefreshMass() {
    if (!body_) return;
    body_->ResetMassData();
    if (body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    const float shapes = data.mass;
    // Box2D leaves a dynamic body without shapes massless, and a massless body is untouched
    // by gravity and impulses: it would fly on as thrown for good.
    const float wanted = massOverride_ > 0 ? massOverride_ : (shapes > 0 ? shapes : kShapelessMass);
    if (wanted == shapes) return;
    // Scaling the inertia with the mass keeps the shape's spread of mass.
    if (shapes > 0) data.I *= wanted / shapes;
    data.mass = wanted;
    body_->SetMassData(&data);
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromBox2D(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody2D::MovePosition(Vec2 target) {
    moveTarget_ = target;
    if (!world_) {
        transform().SetPosition({target, transform().position().z});
        return;
    }
    if (movePending_) return;
    movePending_ = true;
    world_->QueueMove(*this);
}

void Rigidbody2D::BeginMove(float stepSeconds) {
    moving_ = movePending_ && slot_ >= 0;
    movePending_ = false;
    if (!moving_) return;
    velocityBeforeMove_ = velocity();
    body_->SetLinearVelocity(ToBox2D((moveTarget_ - position()) / stepSeconds));
}

void Rigidbody2D::EndMove() {
    if (moving_) body_->SetLinearVelocity(ToBox2D(velocityBeforeMove_));
    moving_ = false;
}

void Rigidbody2D::MoveBy(Vec2 offset) {
    if (slot_ >= 0 && body_->GetType() == b2_dynamicBody) {
        walkToCome_ += offset;
        return;
    }
    const Vec3 p = transform().position();
    transform().SetPosition({p.xy() + offset, p.z});
}

void Rigidbody2D::BeginWalkStep(float stepSeconds, int stepsLeft) {
    stepWalk_ = {};
    if (walkToCome_ == Vec2{}) return;
    if (body_->GetType() != b2_dynamicBody) {
        walkToCome_ = {};  // picked up since it asked: the walk no longer applies
        return;
    }
    stepWalk_ = walkToCome_ / (stepSeconds * static_cast<float>(stepsLeft));
    walkToCome_ = stepsLeft > 1 ? walkToCome_ - stepWalk_ * stepSeconds : Vec2{};
    ownVelocity_ = velocity();
    // The step damps the velocity before it moves the body: the walk is raised to come out
    // of the damping at its own speed.
    const float drag = 1 + stepSeconds * linearDamping_;
    body_->SetLinearVelocity(ToBox2D(ownVelocity_ + stepWalk_ * drag));
}

void Rigidbody2D::EndWalkStep(float stepSeconds, Vec2 gravity) {
    if (stepWalk_ == Vec2{}) return;
    // What the step would have made of the body's own velocity with nothing in the way.
    const float drag = 1 + stepSeconds * linearDamping_;
    const Vec2 own = (ownVelocity_ + gravity * (gravityScale_ * stepSeconds)) / drag;
    Vec2 contact = velocity() - own - stepWalk_;
    // Walking into something takes the walk away, not the body's own motion: up to the
    // walk's speed, a contact against it is the walk stopped. A harder knock goes on.
    const float against = Vec2::Dot(contact, stepWalk_);
    if (against < 0) contact -= stepWalk_ * std::max(against / stepWalk_.SqrLength(), -1.0f);
    body_->SetLinearVelocity(ToBox2D(own + contact));
    stepWalk_ = {};
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(ToBox2D(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Rigidbody2D::Prepare() { EnsureBody(); }

void Rigidbody2D::OnShown() {
    shown_ = true;
    EnsureBody();
    UpdateLiveness();
}

void Rigidbody2D::OnHidden() {
    shown_ = false;
    UpdateLiveness();
}

void Rigidbody2D::OnDestroy() { DestroyBody(); }

void Rigidbody2D::OnSceneChanged(Scene& /*previous*/) {
    if (!body_) return;
    DestroyBody();
    EnsureBody();
    UpdateLiveness();
}

b2Body& Rigidbody2D::EnsureBody() {
    PhysicsWorld& world = scene().System<PhysicsWorld>();
    if (body_ && world_ != &world) DestroyBody();
    if (!body_) CreateBody(world);
    return *body_;
}

void Rigidbody2D::CreateBody(PhysicsWorld& world) {
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    def.position = ToBox2D(transform().position().xy());
    def.angle = transform().rotation() * kDeg2Rad;
    def.linearVelocity = ToBox2D(velocity_);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.fixedRotation = freezeRotation_;
    def.gravityScale = gravityScale_;
    def.enabled = false;  // joins the simulation when shown (UpdateLiveness)
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    world_ = &world;
    body_ = world.world().CreateBody(&def);
    RefreshMass();
    AdoptColliders();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    if (slot_ >= 0) world_->UntrackBody(slot_);
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    // The colliders' fixtures go with the body; they find another body at the next sync.
    std::vector<Collider2D*> orphans;
    orphans.swap(colliders_);
    for (Collider2D* c : orphans) c->LoseBody();
    world_->world().DestroyBody(body_);
    body_ = nullptr;
    movePending_ = false;
    walkToCome_ = {};
}

void Rigidbody2D::UpdateLiveness() {
    bool live = body_ && shown_ && simulated_;
    if (live == (slot_ >= 0)) return;
    body_->SetEnabled(live);
    walkToCome_ = {};
    if (live)
        world_->TrackBody(*body_, transform(), slot_, this);
    else
        world_->UntrackBody(slot_);
}

void Rigidbody2D::AdoptColliders() {
    // Colliders that were attached before this body existed (to a parent's body or a
    // static body of their own) now belong here.
    for (Collider2D* c : object().GetComponentsInChildren<Collider2D>())
        if (c->isAttached() && c->attachedRigidbody() != this &&
            c->object().GetComponentInParent<Rigidbody2D>() == this)
            c->Reattach();
}

void Rigidbody2D::AddCollider(Collider2D& collider) { colliders_.push_back(&collider); }

void Rigidbody2D::RemoveCollider(Collider2D& collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it != colliders_.end()) colliders_.erase(it);
}

}  // namespace wd
