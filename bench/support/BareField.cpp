/*
 * Builds a second Box2D world out of the bodies of a source world and moves it one fixed step per
 * call. Copying lists every body in copies_, and also puts dynamic ones among the walkers and
 * kinematic ones among the drifters. Replay finds its bodies through copies_ by recorded index,
 * while WalkByVelocity uses the other two lists; both finish in the same Step. The listed pointers
 * belong to world_ and stay valid as long as it lives.
 */
#include "bench/support/BareField.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace wd::bench {

namespace {

// What the game's walkers and balloons do, in the numbers NekoAction and BalloonAction use.
constexpr float kWalkSpeed = 0.6f;       // units per second
constexpr float kMinTurnSeconds = 0.2f;  // a new direction every 0.2 to 1 s
constexpr float kMaxTurnSeconds = 1.0f;
constexpr float kMaxTurn = 0.8f;          // radians either way at a new direction
constexpr float kDriftPerFrame = -0.02f;  // units per frame
constexpr float kStep = static_cast<float>(PhysicsWorld::kFixedStep);

}  // namespace

BareField::BareField(const b2World& source, Rect bounds)
    : world_(source.GetGravity()), bounds_(bounds) {
    // The same world settings: a yardstick that keeps a pass the game skips would flatter it.
    world_.SetContinuousPhysics(source.GetContinuousPhysics());
    // CreateBody puts new bodies at the front of a world's list, so world_'s own list runs
    // opposite to the source's. Replay's indices therefore go through copies_, never through
    // world_.GetBodyList().
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) Copy(*body);
}

void BareField::Copy(const b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    def.linearVelocity = body.GetLinearVelocity();
    def.angularVelocity = body.GetAngularVelocity();
    def.linearDamping = body.GetLinearDamping();
    def.angularDamping = body.GetAngularDamping();
    def.allowSleep = body.IsSleepingAllowed();
    def.awake = body.IsAwake();
    def.fixedRotation = body.IsFixedRotation();
    def.bullet = body.IsBullet();
    def.enabled = body.IsEnabled();
    def.gravityScale = body.GetGravityScale();
    b2Body* copy = world_.CreateBody(&def);
    copies_.push_back(copy);
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fixture;
        // CreateFixture clones the shape, so the source's shape is only borrowed for the call.
        fixture.shape = f->GetShape();
        fixture.density = f->GetDensity();
        fixture.friction = f->GetFriction();
        fixture.restitution = f->GetRestitution();
        fixture.isSensor = f->IsSensor();
        fixture.filter = f->GetFilterData();
        copy->CreateFixture(&fixture);
    }
    // Has to follow the fixtures: each one with a density makes Box2D recompute the mass, which
    // would overwrite a mass set by hand on the source body.
    b2MassData mass;
    body.GetMassData(&mass);
    copy->SetMassData(&mass);
    if (def.type == b2_dynamicBody) {
        std::uniform_real_distribution<float> heading(0.0f, 2.0f * kPi);
        // The zero timer makes a walker inside the bounds pick a turn and a new interval on its
        // first Walk.
        walkers_.push_back({copy, heading(random_), 0.0f});
    } else if (def.type == b2_kinematicBody) {
        drifters_.push_back(copy);
    }
}

void BareField::Walk(Walker& walker) {
    walker.timer -= kStep;
    const b2Vec2 p = walker.body->GetPosition();
    const bool outside = p.x < bounds_.x || p.x > bounds_.x + bounds_.width || p.y < bounds_.y ||
                         p.y > bounds_.y + bounds_.height;
    // Outside, the heading is aimed at the centre again on each frame while the timer runs on
    // below zero, so a walker may turn as soon as it is back in.
    if (outside) {
        const Vec2 centre = bounds_.Center();
        walker.heading = std::atan2(centre.y - p.y, centre.x - p.x);
    } else if (walker.timer <= 0) {
        walker.heading += std::uniform_real_distribution<float>(-kMaxTurn, kMaxTurn)(random_);
        walker.timer =
            std::uniform_real_distribution<float>(kMinTurnSeconds, kMaxTurnSeconds)(random_);
    }
    walker.body->SetLinearVelocity(
        {kWalkSpeed * std::cos(walker.heading), kWalkSpeed * std::sin(walker.heading)});
}

void BareField::Replay(const MoveRecording::Frame& moves) {
    for (const MoveRecording::Move& move : moves.teleports) {
        b2Body& body = *copies_[static_cast<size_t>(move.body)];
        body.SetTransform(move.position, move.angle);
        // SetTransform does not wake a sleeping body, and a sleeping one would sit out the step.
        if (body.GetType() != b2_staticBody) body.SetAwake(true);
    }
    // A walk is velocity for the step, taken off again after it, as the engine does.
    for (const MoveRecording::Walk& walk : moves.walks) {
        b2Body& body = *copies_[static_cast<size_t>(walk.body)];
        body.SetLinearVelocity(body.GetLinearVelocity() + walk.velocity);
    }
    Step();
    for (const MoveRecording::Walk& walk : moves.walks) {
        b2Body& body = *copies_[static_cast<size_t>(walk.body)];
        // Subtracting, rather than restoring the old velocity, keeps what the step itself changed:
        // 0.1 plus a walk of 0.6 steps at 0.7, and if a contact slows it to 0.5, -0.1 remains.
        body.SetLinearVelocity(body.GetLinearVelocity() - walk.velocity);
    }
}

void BareField::WalkByVelocity() {
    for (Walker& walker : walkers_) Walk(walker);
    for (b2Body* body : drifters_) {
        b2Vec2 p = body->GetPosition();
        p.x += kDriftPerFrame;
        // The drift is negative, so only the left edge needs a check. With bounds from 0 to 10,
        // 0.01 drifts to -0.01 and comes back at 9.99.
        if (p.x < bounds_.x)
            p.x += bounds_.width;  // back in from the other side, as balloons are sent back
        body->SetTransform(p, body->GetAngle());
    }
    Step();
}

void BareField::Step() {
    world_.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
}

}  // namespace wd::bench
