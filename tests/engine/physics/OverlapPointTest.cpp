// Picking the object under a finger: the front-most collider that holds the point.
#include "PhysicsScene.h"

namespace wd {
namespace {

using OverlapPoint = PhysicsScene;

// Puts overlapping colliders into a scene and checks which one a point query returns, or that it
// returns none. Depth decides first, then the tests vary the resolver, the trigger filter, the
// enabled and active states, destruction, and the shape's turn and scale. Circles have a radius of
// 0.5 unless told otherwise, which the query points rely on. Many queries follow a change without
// a frame in between, so the change has to count at once.
struct DepthCase {
    float firstZ, secondZ;
    const char* expected;
};

TEST_F(OverlapPoint, SmallerDepthIsInFrontAndLaterWinsTies) {
    const DepthCase cases[] = {{1, 0, "Second"}, {0, 1, "First"}, {-2, -2, "Second"}};
    for (const DepthCase& c : cases) {
        Start([&](Scene& s) {
            (void)s;
            Circle("First", {0, 0, c.firstZ});
            Circle("Second", {0.3f, 0, c.secondZ});
        });
        // The point is 0.1 from one centre and 0.2 from the other, inside both circles, so only
        // the order can decide.
        Collider2D* hit = Physics2D::OverlapPoint(scene(), {0.1f, 0});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->object().name(), c.expected) << c.firstZ << " / " << c.secondZ;
    }
}

TEST_F(OverlapPoint, ResolverDecidesOverDepth) {
    Start([&](Scene&) {
        Circle("Back", {0, 0, 5});
        Circle("Front", {0, 0, 0});
    });
    // The larger value is in front: Back gets 1 and wins, although its depth of 5 puts it behind.
    world().SetDrawOrderResolver(
        [](const SceneObject& o) { return o.name() == "Back" ? 1.0 : 0.0; });
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0})->object().name(), "Back");
    world().SetDrawOrderResolver(nullptr);  // back to depth
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0})->object().name(), "Front");
}

TEST_F(OverlapPoint, TriggersAreHitUnlessExcluded) {
    Start([&](Scene&) {
        Circle("Solid", {0, 0, 1});
        Circle("Trigger", {0, 0, 0}).GetComponent<Collider2D>()->SetTrigger(true);
    });
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0})->object().name(), "Trigger");
    // With false as the last argument triggers are passed over, and the solid circle behind is
    // found.
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0}, false)->object().name(), "Solid");
}

TEST_F(OverlapPoint, DisabledInactiveAndUnsimulatedAreNeverHit) {
    Start();
    SceneObject& back = Circle("Back", {0, 0, 1});
    SceneObject& front = Circle("Front", {0, 0, 0});
    // At depth -1 the ball is in front of both circles. Each step below takes out the front-most
    // one left, so the hit moves back one object at a time until nothing remains.
    Rigidbody2D& ball = Ball("Ball", {0, 0, -1});

    ball.SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0}), front.GetComponent<Collider2D>());
    front.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0}), back.GetComponent<Collider2D>());
    back.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0}), nullptr);

    back.SetActive(true);
    front.GetComponent<Collider2D>()->SetEnabled(true);
    ball.SetSimulated(true);
    RunFrames(1);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0})->object().name(), "Ball");
}

TEST_F(OverlapPoint, DestroyedObjectsLeaveTheWorld) {
    Start();
    Rigidbody2D& ball = Ball("Ball", {0, 0, 0});
    SceneObject& wall = Circle("Wall", {3, 0, 0});
    // The wall has no Rigidbody2D, yet it counts: a collider on its own also gets a body in the
    // physics world.
    EXPECT_EQ(world().world().GetBodyCount(), 2);

    // Destroy is given a frame to take effect, while DestroyNow must have removed the wall by the
    // next query.
    scene().Destroy(ball.object());
    RunFrames(1);
    scene().DestroyNow(wall);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {3, 0}), nullptr);
    EXPECT_EQ(world().world().GetBodyCount(), 0);
    RunFrames(2);
}

TEST_F(OverlapPoint, FollowsShapeAndRotation) {
    Start();
    SceneObject& box = scene().CreateObject("Box");
    box.AddComponent<BoxCollider2D>();  // 1 x 1
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0.6f, 0}), nullptr);
    box.transform().SetRotation(45);  // a corner now reaches 0.707 along x
    EXPECT_NE(Physics2D::OverlapPoint(scene(), {0.6f, 0}), nullptr);
    // This point lay inside the unturned box, but it is 0.636 from the centre along the diagonal,
    // where the turned box now ends at 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0.45f, 0.45f}), nullptr);
}

TEST_F(OverlapPoint, ScaleResizesTheShape) {
    Start();
    SceneObject& cat = Circle("Cat", {0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0.8f, 0}), nullptr);
    cat.transform().SetLocalScale({2, 2, 1});
    EXPECT_NE(Physics2D::OverlapPoint(scene(), {0.8f, 0}), nullptr);
    // Only the size of the scale counts, not its sign: the radius stays 0.5 * 2 = 1 and still
    // covers 0.8.
    cat.transform().SetLocalScale({-2, 2, 1});  // mirrored to walk the other way
    EXPECT_NE(Physics2D::OverlapPoint(scene(), {0.8f, 0}), nullptr);
    cat.transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {0.8f, 0}), nullptr);
}

TEST_F(OverlapPoint, ScaledParentScalesChildColliderOfABody) {
    Start();
    SceneObject& folder = scene().CreateObject("Folder");
    SceneObject& cat = scene().CreateObject("Cat", &folder);
    cat.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);
    cat.AddComponent<CircleCollider2D>();
    folder.transform().SetLocalScale({3, 3, 1});
    RunFrames(1);
    // The scale sits on the parent, not on the object with the body: 0.5 * 3 = 1.5, so a point at
    // 1.4 is inside.
    EXPECT_FLOAT_EQ(cat.GetComponent<CircleCollider2D>()->worldRadius(), 1.5f);
    EXPECT_EQ(Physics2D::OverlapPoint(scene(), {1.4f, 0}), cat.GetComponent<Collider2D>());
}

}  // namespace
}  // namespace wd
