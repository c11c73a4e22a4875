#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace wd {

namespace {
// Frame times are floats: a 1/60 s frame may come out a hair short of one step.
constexpr double kStepTolerance = 1e-6;
// Enough for the play field's crowd of creatures without growing during play.
constexpr size_t kExpectedBodies = 1024;
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(b2Vec2(0.0f, -9.81f)) {
    bodies_.Reserve(kExpectedBodies);
    colliders_.Reserve(kExpectedBodies);
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) { world_.SetGravity(b2Vec2(g.x, g.y)); }

void PhysicsWorld::SetDrawOrderResolver(DrawOrderResolver resolver) {
    resolver_ = resolver ? std::move(resolver) : DrawOrderResolver(DepthDrawOrder);
}

void PhysicsWorld::Simulate(float deltaTime) {
    accumulator_ += deltaTime;
    if (accumulator_ + kStepTolerance < kFixedStep) return;
    SyncTransforms();
    const int steps = StepsDue();
    for (int step = 0; step < steps; ++step) {
        if (step == 0) StartMoves();
        BeginWalks(steps - step);
        world_.Step(static_cast<float>(kFixedStep), kVelocityIterations, kPositionIterations);
        EndWalks();
        if (step == 0) EndMoves();
        accumulator_ -= kFixedStep;
    }
    stepCount_ += steps;
    if (accumulator_ >= kFixedStep) accumulator_ = 0;
    WriteBack();
}

int PhysicsWorld::StepsDue() const {
    int steps = 0;
    for (double left = accumulator_;
         left + kStepTolerance >= kFixedStep && steps < kMaxStepsPerFrame; left -= kFixedStep)
        ++steps;
    return steps;
}

void PhysicsWorld::SyncTransforms() {
    if (!pendingAttach_.empty()) {
        // Attaching may rebuild a body, which queues its colliders again: work on a copy.
        attaching_.swap(pendingAttach_);
        for (auto& ref : attaching_)
            if (Collider2D* c = ref.Get()) c->AttachIfShown();
        attaching_.clear();
    }
    for (Collider2D* c : colliders_) c->RefreshIfRescaled();
    ParentPose parents;  // creatures share their folder: its pose is derived once
    for (TrackedBody& tracked : bodies_) {
        Pose now = ReadPose(*tracked.transform, parents);
        if (now.position != tracked.position || now.rotation != tracked.rotation)
            Teleport(tracked, now);
    }
}

PhysicsWorld::Pose PhysicsWorld::FromLocal(const Affine2D* parentMatrix, float parentRotation,
                                           Vec3 local, float localRotation) {
    if (!parentMatrix) return {local.xy(), localRotation};
    return {parentMatrix->Apply(local.xy()), parentRotation + localRotation};
}

const PhysicsWorld::ParentPose& PhysicsWorld::ParentPose::Of(const Transform& p) {
    if (&p != parent) {
        parent = &p;
        matrix = p.LocalToWorld();
        rotation = p.rotation();
        hasInverse = false;
    }
    return *this;
}

const Affine2D& PhysicsWorld::ParentPose::inverse() {
    if (!hasInverse) {
        inverseMatrix = matrix.Inverse();
        hasInverse = true;
    }
    return inverseMatrix;
}

void PhysicsWorld::ParentPose::ForgetIfMovedBy(const Transform& moved) {
    if (parent && parent->IsChildOf(moved)) parent = nullptr;
}

PhysicsWorld::Pose PhysicsWorld::ReadPose(const Transform& t, ParentPose& cache) {
    const Transform* parent = t.parent();
    if (!parent) return FromLocal(nullptr, 0, t.localPosition(), t.localRotation());
    const ParentPose& pp = cache.Of(*parent);
    return FromLocal(&pp.matrix, pp.rotation, t.localPosition(), t.localRotation());
}

void PhysicsWorld::Teleport(TrackedBody& tracked, Pose pose) {
    b2Body& body = *tracked.body;
    body.SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.rotation * kDeg2Rad);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    tracked.position = pose.position;
    tracked.rotation = pose.rotation;
    tracked.bodyPosition = body.GetPosition();
    tracked.bodyAngle = body.GetAngle();
}

void PhysicsWorld::WriteBack() {
    ParentPose parents;
    for (TrackedBody& tracked : bodies_) {
        const b2Body& body = *tracked.body;
        const b2Vec2& p = body.GetPosition();
        float angle = body.GetAngle();
        // Bodies at rest write nothing, so an object carried by its moving parent (a cat
        // riding a balloon) is not pulled back to where its body was.
        if (p == tracked.bodyPosition && angle == tracked.bodyAngle) continue;
        tracked.bodyPosition = p;
        tracked.bodyAngle = angle;
        Transform& t = *tracked.transform;
        Vec3 local = t.localPosition();
        float degrees = angle * kRad2Deg;
        const Transform* parent = t.parent();
        Pose written;
        if (!parent) {
            local = {p.x, p.y, local.z};
            t.SetLocalPosition(local);
            t.SetLocalRotation(degrees);
            written = FromLocal(nullptr, 0, local, degrees);
        } else {
            parents.Of(*parent);
            Vec2 l = parents.inverse().Apply({p.x, p.y});
            local = {l.x, l.y, local.z};
            t.SetLocalPosition(local);
            t.SetLocalRotation(degrees - parents.rotation);
            written = FromLocal(&parents.matrix, parents.rotation, local, t.localRotation());
        }
        tracked.position = written.position;
        tracked.rotation = written.rotation;
        // A moved body may carry other bodies' parents with it.
        parents.ForgetIfMovedBy(t);
    }
}

void PhysicsWorld::StartMoves() {
    for (auto& ref : pendingMoves_)
        if (Rigidbody2D* rb = ref.Get()) rb->BeginMove(static_cast<float>(kFixedStep));
}

void PhysicsWorld::EndMoves() {
    for (auto& ref : pendingMoves_)
        if (Rigidbody2D* rb = ref.Get()) rb->EndMove();
    pendingMoves_.clear();
}

void PhysicsWorld::BeginWalks(int stepsLeft) {
    for (TrackedBody& tracked : bodies_)
        if (tracked.rigidbody)
            tracked.rigidbody->BeginWalkStep(static_cast<float>(kFixedStep), stepsLeft);
}

void PhysicsWorld::EndWalks() {
    const Vec2 g = gravity();
    for (TrackedBody& tracked : bodies_)
        if (tracked.rigidbody) tracked.rigidbody->EndWalkStep(static_cast<float>(kFixedStep), g);
}

void PhysicsWorld::TrackBody(b2Body& body, Transform& transform, int& slot,
                             Rigidbody2D* rigidbody) {
    bodies_.Add(TrackedBody{&body, &transform, rigidbody, {}, 0, {}, 0}, slot);
    ParentPose parents;
    Teleport(bodies_[slot], ReadPose(transform, parents));
}

void PhysicsWorld::UntrackBody(int& slot) { bodies_.Remove(slot); }

void PhysicsWorld::TrackCollider(Collider2D& collider, int& slot) {
    colliders_.Add(&collider, slot);
}

void PhysicsWorld::UntrackCollider(int& slot) { colliders_.Remove(slot); }

void PhysicsWorld::QueueAttach(Collider2D& collider) { pendingAttach_.emplace_back(&collider); }

void PhysicsWorld::QueueMove(Rigidbody2D& body) { pendingMoves_.emplace_back(&body); }

}  // namespace wd

// Box2D times every island of every step for its b2Profile, each time reading the system
// clock; the play field has an island per awake creature, so that is thousands of clock reads
// a step, for figures nothing here reads. These definitions take the place of the library's
// (the program's own definition wins over a shared library's, and a static Box2D then leaves
// its timer out): no clock is read, and the profile reads zero.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
