// Bodies moving under the simulation: velocities, gravity, damping, type changes, mass.
#include "PhysicsScene.h"

namespace wd {
namespace {

using Body = PhysicsScene;
using Type = Rigidbody2D::BodyType;

TEST_F(Body, VelocityMovesTheObjectByVelocityTimesTime) {
    for (Type type : {Type::Dynamic, Type::Kinematic}) {
        Start();
        Rigidbody2D& rb = Ball("Ball", {1, 2, 3});
        rb.SetBodyType(type);
        rb.SetVelocity({1.5f, -0.75f});
        RunFrames(60);
        Vec3 p = rb.transform().position();
        EXPECT_NEAR(p.x, 2.5f, 1e-4f);
        EXPECT_NEAR(p.y, 1.25f, 1e-4f);
        EXPECT_EQ(p.z, 3);
    }
}

TEST_F(Body, AngularVelocityIsInDegreesPerSecond) {
    Start();
    Rigidbody2D& rb = Ball("Ball", {0, 0, 0});
    rb.SetAngularDamping(0);
    rb.SetAngularVelocity(90);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 90);
    RunFrames(60);
    EXPECT_NEAR(rb.transform().rotation(), 90, 1e-3f);
}

TEST_F(Body, SwitchingKinematicAndDynamicKeepsPoseAndVelocity) {
    Start();
    Rigidbody2D& rb = Ball("Ball", {0, 0, 0});
    rb.SetVelocity({3, 0});
    RunFrames(30);
    Vec3 before = rb.transform().position();
    rb.SetBodyType(Type::Kinematic);
    EXPECT_EQ(rb.position(), before.xy());
    EXPECT_EQ(rb.velocity(), (Vec2{3, 0}));
    rb.SetVelocity({});  // picked up: at rest
    RunFrames(5);
    EXPECT_EQ(rb.transform().position(), before);
    rb.SetBodyType(Type::Dynamic);
    rb.SetVelocity({0, 2});  // thrown
    RunFrames(30);
    EXPECT_NEAR(rb.transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(rb.transform().position().y, before.y + 1, 1e-4f);
}

TEST_F(Body, GravityScaleDecidesWhetherItFalls) {
    Start();
    world().SetGravity({0, -9.81f});
    Rigidbody2D& falling = Ball("Falling", {0, 0, 0});
    Rigidbody2D& floating = Ball("Floating", {5, 0, 0});
    floating.SetGravityScale(0);
    RunFrames(60);
    // Half of g t squared, give or take the integrator's step.
    EXPECT_NEAR(falling.transform().position().y, -4.9f, 0.15f);
    EXPECT_EQ(floating.transform().position().y, 0);
}

TEST_F(Body, LinearDampingSlowsTheBody) {
    Start();
    Rigidbody2D& damped = Ball("Damped", {0, 0, 0});
    Rigidbody2D& free = Ball("Free", {0, 5, 0});
    damped.SetLinearDamping(1);
    damped.SetVelocity({2, 0});
    free.SetVelocity({2, 0});
    RunFrames(60);
    EXPECT_NEAR(damped.velocity().x, 2 / std::pow(1 + 1 / 60.0f, 60.0f), 1e-3f);
    EXPECT_FLOAT_EQ(free.velocity().x, 2);
    EXPECT_LT(damped.transform().position().x, 1.5f);
}

struct FreezeCase {
    bool freeze;
    bool turns;
};

TEST_F(Body, FrozenRotationDoesNotTurnOnCollision) {
    for (FreezeCase c : {FreezeCase{false, true}, FreezeCase{true, false}}) {
        Start();
        // A box sliding into a post that catches its upper edge is knocked into a turn.
        SceneObject& box = scene().CreateObject("Box");
        Rigidbody2D& rb = box.AddComponent<Rigidbody2D>();
        box.AddComponent<BoxCollider2D>();
        rb.SetFreezeRotation(c.freeze);
        rb.SetVelocity({4, 0});
        Circle("Post", {2, 0.45f, 0}, 0.2f);
        RunFrames(60);
        EXPECT_EQ(std::fabs(box.transform().rotation()) > 1, c.turns) << c.freeze;
        EXPECT_LT(rb.velocity().x, 3.5f) << "the box hit the post";
    }
}

TEST_F(Body, WallsStopABall) {
    Start();
    for (float x : {-3.5f, 3.5f}) Wall({x, 0}, {1, 10});
    Rigidbody2D& ball = Ball("Ball", {0, 0, 0});
    ball.SetVelocity({10, 0});
    RunFrames(60);
    float x = ball.transform().position().x;
    EXPECT_LT(x, 2.5f + 0.02f);
    EXPECT_GT(x, -2.5f - 0.02f);
}

TEST_F(Body, CollisionFiltersLetSomeShapesPassThrough) {
    // A ball that collides only with walls passes through another ball, is still stopped by
    // the wall, and the ball it passed through still answers point queries.
    Start();
    Wall({3.5f, 0}, {1, 10});
    Rigidbody2D& still = Ball("Still", {1.5f, 0, 0});
    still.object().GetComponent<CircleCollider2D>()->SetCollisionFilter(0x2, 0x1);
    Rigidbody2D& moving = Ball("Moving", {-2, 0, 0});
    moving.object().GetComponent<CircleCollider2D>()->SetCollisionFilter(0x2, 0x1);
    moving.SetVelocity({6, 0});
    RunFrames(60);
    EXPECT_NEAR(still.transform().position().x, 1.5f, 1e-4f);
    EXPECT_GT(moving.transform().position().x, 1.5f);
    EXPECT_LT(moving.transform().position().x, 2.5f + 0.02f);
    EXPECT_EQ(&Physics2D::OverlapPoint(scene(), {1.5f, 0})->object(), &still.object());
}

TEST_F(Body, MassComesFromDensityUnlessSet) {
    Start();
    Rigidbody2D& rb = Ball("Ball", {0, 0, 0});
    rb.object().GetComponent<Collider2D>()->SetDensity(2);
    EXPECT_NEAR(rb.mass(), 2 * kPi * 0.25f, 1e-4f);
    rb.SetBodyType(Type::Kinematic);
    EXPECT_NEAR(rb.mass(), 2 * kPi * 0.25f, 1e-4f);
    rb.SetMass(3);
    rb.SetBodyType(Type::Dynamic);
    EXPECT_FLOAT_EQ(rb.mass(), 3);
    rb.object().GetComponent<CircleCollider2D>()->SetRadius(1);
    EXPECT_FLOAT_EQ(rb.mass(), 3);
    rb.SetMass(0);
    EXPECT_NEAR(rb.mass(), 2 * kPi, 1e-4f);
}

TEST_F(Body, ABodyWithoutCollidersWeighsOneUnitSoGravityAndImpulsesAct) {
    Start();
    world().SetGravity({0, -9.81f});
    SceneObject& mark = scene().CreateObject("Mark");
    Rigidbody2D& bare = mark.AddComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(bare.mass(), Rigidbody2D::kShapelessMass);
    // Thrown upwards it slows, turns and falls: after a second it is going down.
    bare.SetVelocity({0, 5});
    RunFrames(60);
    EXPECT_NEAR(bare.velocity().y, 5 - 9.81f, 0.05f);
    EXPECT_NEAR(mark.transform().position().y, 5 - 4.9f, 0.15f);
    bare.AddImpulse({2, 0});
    EXPECT_NEAR(bare.velocity().x, 2, 1e-4f);
    // Held (kinematic) and let go, it still weighs the same; a collider then gives its own mass.
    bare.SetBodyType(Type::Kinematic);
    bare.SetBodyType(Type::Dynamic);
    EXPECT_FLOAT_EQ(bare.mass(), Rigidbody2D::kShapelessMass);
    mark.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    RunFrames(1);
    EXPECT_NEAR(bare.mass(), kPi * 0.25f, 1e-4f);
}

TEST_F(Body, MovePositionArrivesInOneStepAndKeepsVelocity) {
    Start();
    Rigidbody2D& rb = Ball("Ball", {0, 0, 0});
    rb.SetBodyType(Type::Kinematic);
    rb.MovePosition({1, 0.5f});
    RunFrames(1);
    EXPECT_NEAR(rb.transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(rb.transform().position().y, 0.5f, 1e-4f);
    EXPECT_EQ(rb.velocity(), (Vec2{}));
    RunFrames(3);
    EXPECT_NEAR(rb.transform().position().x, 1, 1e-4f);
}

class WalkingBody : public PhysicsScene {
protected:
    /// Walks `body` at `velocity` for `seconds` of frames of `frameSeconds`, as a creature
    /// asks for its walk each frame.
    void Walk(Rigidbody2D& body, Vec2 velocity, double seconds, double frameSeconds = 1.0 / 60.0) {
        for (long i = 0; i < std::lround(seconds / frameSeconds); ++i) {
            body.MoveBy(velocity * static_cast<float>(frameSeconds));
            RunFrames(1, frameSeconds);
        }
    }
};

struct WalkCase {
    double frameSeconds;
    float damping;
    Vec2 ownVelocity;
};

TEST_F(WalkingBody, MoveByWalksTheWholeWayWhateverTheFrameRateAndKeepsTheBodysOwnVelocity) {
    const WalkCase cases[] = {
        {1.0 / 60.0, 0, {}},       // a step a frame
        {1.0 / 120.0, 0, {}},      // frames without a step: the walk waits for one
        {1.0 / 30.0, 0, {}},       // two steps a frame share the frame's walk
        {1.0 / 60.0, 3, {}},       // damping slows the body, not its walk
        {1.0 / 60.0, 0, {2, 0}},   // thrown while walking: the throw carries on beside it
        {1.0 / 60.0, 3, {0, -2}},  // and slows as it would without the walk
    };
    for (const WalkCase& c : cases) {
        Start();
        Rigidbody2D& rb = Ball("Ball", {0, 0, 0});
        rb.SetLinearDamping(c.damping);
        Rigidbody2D& alone = Ball("Alone", {0, 10, 0});  // the same throw, not walking
        alone.SetLinearDamping(c.damping);
        RunFrames(1);
        rb.SetVelocity(c.ownVelocity);
        alone.SetVelocity(c.ownVelocity);
        Walk(rb, {0.6f, 0.3f}, 1, c.frameSeconds);
        const Vec3 thrown = alone.transform().position() - Vec3(0, 10, 0);
        const Vec3 p = rb.transform().position();
        EXPECT_NEAR(p.x, 0.6f + thrown.x, 1e-3f) << c.frameSeconds << " damping " << c.damping;
        EXPECT_NEAR(p.y, 0.3f + thrown.y, 1e-3f) << c.frameSeconds << " damping " << c.damping;
        EXPECT_NEAR(rb.velocity().x, alone.velocity().x, 1e-4f);
        EXPECT_NEAR(rb.velocity().y, alone.velocity().y, 1e-4f);
        EXPECT_EQ(rb.offsetToCome(), (Vec2{}));
    }
}

TEST_F(WalkingBody, AWalkIntoAWallStopsThereAndLeavesNoPushBehind) {
    Start();
    Wall({2, 0}, {1, 10});
    Rigidbody2D& rb = Ball("Ball", {0, 0, 0});
    rb.SetLinearDamping(3);
    // Pressing on the wall for a second, then walking along it.
    Walk(rb, {0.6f, 0}, 3);
    EXPECT_NEAR(rb.transform().position().x, 1, 0.02f) << "at the wall";
    EXPECT_LT(rb.velocity().Length(), 0.01f);
    Walk(rb, {0, 0.6f}, 1);
    EXPECT_NEAR(rb.transform().position().x, 1, 0.02f) << "not pushed off the wall";
    EXPECT_NEAR(rb.transform().position().y, 0.6f, 0.01f);
    RunFrames(30);
    EXPECT_NEAR(rb.transform().position().x, 1, 0.02f) << "nor after the walk";
    EXPECT_LT(rb.velocity().Length(), 0.01f);
}

TEST_F(WalkingBody, AWalkerKnockedHarderThanItWalksIsPushedBack) {
    Start();
    Rigidbody2D& walker = Ball("Walker", {0, 0, 0});
    Rigidbody2D& thrown = Ball("Thrown", {3, 0, 0});
    thrown.SetVelocity({-6, 0});
    Walk(walker, {0.6f, 0}, 1);
    EXPECT_LT(walker.velocity().x, -1) << "the knock's share beyond the walk carries on";
    EXPECT_LT(walker.transform().position().x, 0);
}

TEST_F(WalkingBody, MoveByMovesABodyTheSimulationDoesNotMoveAtOnce) {
    Start();
    Rigidbody2D& held = Ball("Held", {0, 0, 2});
    RunFrames(1);
    held.SetBodyType(Type::Kinematic);
    held.MoveBy({0.5f, -0.25f});
    EXPECT_EQ(held.transform().position(), (Vec3{0.5f, -0.25f, 2}));
    EXPECT_EQ(held.offsetToCome(), (Vec2{}));
    RunFrames(5);
    EXPECT_EQ(held.transform().position(), (Vec3{0.5f, -0.25f, 2}));
    // Asked while walking, then picked up before the step: the walk is dropped, not saved up.
    held.SetBodyType(Type::Dynamic);
    held.MoveBy({1, 0});
    held.SetBodyType(Type::Kinematic);
    RunFrames(1);
    held.SetBodyType(Type::Dynamic);
    RunFrames(5);
    EXPECT_NEAR(held.transform().position().x, 0.5f, 1e-4f);
}

struct StepCase {
    double frameSeconds;
    int frames;
    long long steps;
};

TEST_F(Body, FixedStepsFollowGameTime) {
    const StepCase cases[] = {
        {1.0 / 60.0, 60, 60},                            // one step a frame
        {1.0 / 120.0, 120, 60},                          // every other frame
        {1.0 / 30.0, 30, 60},                            // two a frame
        {0.25, 4, 4 * PhysicsWorld::kMaxStepsPerFrame},  // a stall does not snowball
    };
    for (const StepCase& c : cases) {
        Start();
        Ball("Ball", {0, 0, 0});
        RunFrames(c.frames, c.frameSeconds);
        EXPECT_EQ(world().stepCount(), c.steps) << c.frameSeconds;
    }
}

}  // namespace
}  // namespace wd
