// Bodies and transforms agree: code that moves an object moves its body, the simulation
// moves the object, and colliders find the body they belong to.
#include "PhysicsScene.h"

namespace wd {
namespace {

using TransformSync = PhysicsScene;

// A pose set from code must replace the body's pose without being treated as motion, so the old
// velocity survives the jump and keeps acting from the new place.
TEST_F(TransformSync, MovedTransformTeleportsItsBodyKeepingVelocity) {
    Start();
    Rigidbody2D& rb = Ball("Ball", {0, 0, 2});
    rb.SetVelocity({1, 0});
    RunFrames(1);
    rb.transform().SetPosition({5, -1, 2});
    rb.transform().SetRotation(30);
    RunFrames(1);
    // The step after the jump still moves the ball: 1 unit per second over 1/60 s adds about
    // 0.0167 to the 5 just set, while y has no velocity and stays at -1.
    EXPECT_NEAR(rb.position().x, 5 + 1 / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rb.position().y, -1);
    EXPECT_NEAR(rb.rotation(), 30, 1e-3f);
    EXPECT_EQ(rb.transform().position().z, 2);
    EXPECT_FLOAT_EQ(rb.velocity().x, 1);
}

TEST_F(TransformSync, HeldObjectFollowsTheFingerAndIsFoundThere) {
    Start();
    Rigidbody2D& rb = Ball("Cat", {0, 0, 0});
    rb.SetBodyType(Rigidbody2D::BodyType::Kinematic);
    for (int i = 1; i <= 5; ++i) {
        rb.transform().SetPosition({0.5f * i, 0, 0});
        RunFrames(1);
        // Compared exactly, since a kinematic ball with no velocity must come out of a step with
        // precisely the position it was given.
        EXPECT_EQ(rb.transform().position(), (Vec3{0.5f * i, 0, 0}));
    }
    rb.transform().SetPosition({-4, 0, 0});  // moved during a Tick, queried before a step
    // No frame runs between the move and this query, so the answer has to use the new transform.
    // The body was last at x = 2.5, and that stale pose would find nothing at -4.
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {-4, 0}), rb.object().GetComponent<Collider2D>());
}

TEST_F(TransformSync, ObjectAtRestIsCarriedByItsMovingParent) {
    Start();
    Rigidbody2D& balloon = Ball("Balloon", {0, 0, 0});
    balloon.SetBodyType(Rigidbody2D::BodyType::Kinematic);
    balloon.SetVelocity({1, 0});
    SceneObject& rider = scene().CreateObject("Rider", &balloon.object());
    rider.transform().SetLocalPosition({0, 1, 0});
    Rigidbody2D& riderBody = rider.AddComponent<Rigidbody2D>();
    riderBody.SetBodyType(Rigidbody2D::BodyType::Kinematic);
    // With no velocity of its own, the rider can move only because its parent does.
    riderBody.SetVelocity({});
    rider.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    RunFrames(60);
    // The balloon covers 1 unit in 60 frames at 1 unit per second; the rider's world x follows
    // while its local x stays 0.
    EXPECT_NEAR(rider.transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(rider.transform().localPosition().x, 0, 1e-4f);
    // The rider's circle now sits at (1, 1) with radius 0.25, so x = 1.2 is inside it. Had the
    // collider stayed at its starting x of 0, the point would be missed.
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {1.2f, 1}), rider.GetComponent<Collider2D>());
}

TEST_F(TransformSync, DynamicChildWritesItsWorldPoseUnderAParent) {
    Start();
    SceneObject& folder = scene().CreateObject("Folder");
    folder.transform().SetPosition({10, 0, 1});
    // The quarter turn tells world axes from local ones: a velocity or pose wrongly taken as local
    // would send the cat along y instead of x.
    folder.transform().SetRotation(90);
    SceneObject& cat = scene().CreateObject("Cat", &folder);
    cat.transform().SetLocalPosition({0, 0, 0.5f});
    Rigidbody2D& rb = cat.AddComponent<Rigidbody2D>();
    rb.SetVelocity({2, 0});
    RunFrames(30);
    // Half a second at 2 units per second adds 1 to the folder's x of 10. The z below is the
    // folder's 1 plus the local 0.5, which the 2D body must leave alone.
    EXPECT_NEAR(cat.transform().position().x, 11, 1e-4f);
    EXPECT_NEAR(cat.transform().position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(cat.transform().position().z, 1.5f);
    EXPECT_NEAR(rb.position().x, 11, 1e-4f);
}

TEST_F(TransformSync, CollidersJoinTheNearestBodyWhateverTheOrder) {
    Start();
    SceneObject& cat = scene().CreateObject("Cat");
    cat.AddComponent<CircleCollider2D>();  // before its body: a static body of its own first
    SceneObject& tail = scene().CreateObject("Tail", &cat);
    tail.transform().SetLocalPosition({1, 0, 0});
    tail.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    // Neither collider has a Rigidbody2D above it yet, so each holds a body of its own.
    EXPECT_EQ(world().world().GetBodyCount(), 2);
    Rigidbody2D& rb = cat.AddComponent<Rigidbody2D>();
    // Adding the component takes over both colliders, the child's included, and their two earlier
    // bodies must go.
    EXPECT_EQ(world().world().GetBodyCount(), 1);
    EXPECT_EQ(tail.GetComponent<Collider2D>()->attachedRigidbody(), &rb);
    EXPECT_EQ(cat.GetComponent<Collider2D>()->attachedRigidbody(), &rb);

    rb.SetVelocity({2, 0});
    RunFrames(30);
    // The tail starts 1 unit ahead of the cat and the shared body travels 1 unit in 30 frames,
    // which puts the tail at 2.
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {2, 0}), tail.GetComponent<Collider2D>());

    // The shape must leave the shared body at once, as no frame runs before the next queries; the
    // cat's own shape stays.
    scene().DestroyNow(tail);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {2, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {1, 0}), cat.GetComponent<Collider2D>());
}

TEST_F(TransformSync, BuiltTemplateStartsWhereItIsPlaced) {
    Template cat{"Cat", [](SceneObject& root) {
                     root.AddComponent<CircleCollider2D>();
                     root.AddComponent<Rigidbody2D>();
                 }};
    Start();
    SceneObject& o = scene().Instantiate(cat, {3, 4, 0}, 45);
    Rigidbody2D& rb = *o.GetComponent<Rigidbody2D>();
    // Checked before any frame has run: the body must take the placement during Instantiate, not
    // at its first step.
    EXPECT_FLOAT_EQ(rb.position().x, 3);
    EXPECT_FLOAT_EQ(rb.position().y, 4);
    EXPECT_NEAR(rb.rotation(), 45, 1e-4f);
    EXPECT_EQ(world().world().GetBodyCount(), 1);
    RunFrames(2);
    EXPECT_EQ(o.transform().position(), (Vec3{3, 4, 0}));
}

TEST_F(TransformSync, KeptObjectMovesItsBodyToTheKeptScene) {
    Start();
    Rigidbody2D& rb = Ball("Hub", {2, 0, 0});
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    engine.KeepAcrossLoads(rb.object());
    // The hub's body has to leave the old scene's simulation before that scene goes, and carry its
    // velocity along.
    Start();  // the next scene replaces the first one
    RunFrames(60);
    EXPECT_NEAR(rb.transform().position().x, 3, 1e-4f);
    // Travelling 1 unit from x = 2 ends at 3. The kept scene finds the hub there and the new scene
    // does not, so the body lives in just one of them.
    EXPECT_EQ(Physics2D::OverlapPoint(engine.keptScene(), {3, 0}),
              rb.object().GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {3, 0}), nullptr);
}

}  // namespace
}  // namespace wd
