/*
 * Checks what happens to objects at the screen limits, and how a removed mark flies off.
 * ScreenOutside is tried with its different edge types: removal, wrapping to the other side, and
 * holding the object inside. The fixture builds a holdable object with a sprite and an animator,
 * and the tests move it by hand, run a frame so that the edge rule acts, and read its position,
 * its parent or whether the rule is still enabled. The last test launches a batch of marks and
 * checks their random motion by its bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "InputWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GlobalParam.h"
#include "game/field/RemoveAnimation.h"
#include "game/field/ScreenOutside.h"

namespace wd::game {
namespace {

using OutType = ScreenOutside::OutType;

class ScreenEdgeTest : public ::testing::Test {
protected:
    void SetUp() override { hub = &field.Start(); }
    Scene& scene() { return *field.world.engine.activeScene(); }
    // The low corner of the screen, so x is the left edge and y the bottom; R gives the high
    // corner, right and top.
    Vec2 L() const { return GlobalParam::limits().limit1.xy(); }
    Vec2 R() const { return GlobalParam::limits().limit2.xy(); }

    /// A holdable with a sprite of 0.75 units (collection_star: 96 px at 128 per unit).
    SceneObject& Holdable(OutType type, Vec2 at, float scale = 1) {
        HoldAction& hold = field.Toy(at);
        hold.controlSequence = hub;
        hold.endAnimation = std::make_shared<AnimationClip>("End", 1.0f);  // stays parked a second
        SceneObject& obj = hold.object();
        obj.transform().SetLocalScale({scale, scale, 1});
        obj.AddComponent<SpriteRenderer>().SetSprite(
            &content::AssetsOf(field.world.engine).SpriteNamed("collection_star"));
        auto controller = std::make_shared<AnimatorController>("Toy");
        // The held test sets Hold by hand to stand in for a finger on the object.
        controller->AddBool("Hold").AddTrigger("Remove");
        obj.AddComponent<Animator>(controller);
        obj.AddComponent<ScreenOutside>().type = type;
        field.Frames(1);
        return obj;
    }
    /// The half width the edge rule uses: the world bounds times the local scale, halved.
    static float Half(float scale) { return 0.75f * scale * scale * 0.5f; }
    // The rule acts during a frame, so the frame belongs to the move: without it a test would read
    // the position it has just set.
    void Put(SceneObject& obj, Vec2 at) {
        obj.transform().SetPosition(Vec3(at, 0));
        field.Frames(1);
    }
    float X(SceneObject& obj) { return obj.transform().position().x; }
    // A removed holdable is not destroyed at once but moved under the temporary folder, where its
    // one-second end animation leaves time to find it.
    bool Parked(SceneObject& obj) {
        return obj.transform().parent() == &hub->removeTemporaryFolder()->transform();
    }

    test::TempFolder dir;
    test::InputWorld field{dir.Path()};
    ControlSequence* hub = nullptr;
};

TEST_F(ScreenEdgeTest, LeftToDestroyRemovesOnlyOnceWhollyPastTheLeftEdge) {
    const float hx = Half(1);
    SceneObject& balloon = Holdable(OutType::LeftToDestroy, {0, 0});
    // At scale 1 the half width is 0.375, so here a strip 0.001 wide is still on screen.
    Put(balloon, {L().x - hx + 0.001f, 0});
    Put(balloon, {R().x + 5, 0});  // the right side means nothing to it
    EXPECT_FALSE(Parked(balloon));
    Put(balloon, {L().x - hx - 0.01f, 0});
    EXPECT_TRUE(Parked(balloon));
    EXPECT_FALSE(balloon.GetComponent<ScreenOutside>()->enabled());
}

TEST_F(ScreenEdgeTest, AHeldObjectLeavingIsNotRemovedButItsEdgeRuleStops) {
    SceneObject& balloon = Holdable(OutType::OutToDestroy, {0, 0});
    balloon.GetComponent<Animator>()->SetBool("Hold", true);
    // Three units above the top is far more than the half height, so an object that is not held
    // would be removed here.
    Put(balloon, {0, R().y + 3});
    EXPECT_FALSE(Parked(balloon));
    EXPECT_FALSE(balloon.GetComponent<ScreenOutside>()->enabled());
}

TEST_F(ScreenEdgeTest, ReverseSideWrapsJustOutsideTheOtherEdgeThenRestsOneSecond) {
    const float hx = Half(1);
    SceneObject& cat = Holdable(OutType::ReverseSide, {0, 0});
    Put(cat, {R().x + hx + 0.1f, 0});
    EXPECT_NEAR(X(cat), L().x - hx, 1e-4f);
    // This frame and the 57 below make 58 since the wrap, just short of a second. Four more make
    // 62, so the rest has run out.
    Put(cat, {R().x + hx + 0.1f, 0});
    field.Frames(57);
    EXPECT_NEAR(X(cat), R().x + hx + 0.1f, 1e-4f);  // no wrap back within the second
    field.Frames(4);
    EXPECT_NEAR(X(cat), L().x - hx, 1e-4f);
}

TEST_F(ScreenEdgeTest, BoundAndClippingKeepTheObjectInsideAndPinTheOversizedLow) {
    struct Case {
        const char* what;
        OutType type;
        float scale;
        // How many half widths must lie between the object's centre and the limit.
        float margin;
    };
    const Case cases[] = {{"bound", OutType::Bound, 1.633f, 1.9f},
                          {"clipping", OutType::Clipping, 1, 1}};
    for (const Case& c : cases) {
        // The scale counts twice. For 1.633 it gives 0.75 * 1.633 * 1.633 * 0.5, about 1, so the
        // bound case stops its centre about 1.9 units inside the edge.
        const float hx = Half(c.scale);
        SceneObject& obj = Holdable(c.type, {0, 0}, c.scale);
        Put(obj, {R().x + 4, 0});
        EXPECT_NEAR(X(obj), R().x - c.margin * hx, 1e-4f) << c.what;
        // Past the left and the top in one move, so both axes have to be corrected in the same
        // frame.
        Put(obj, {L().x - 4, R().y + 9});
        EXPECT_NEAR(X(obj), L().x + c.margin * hx, 1e-4f) << c.what;
        EXPECT_NEAR(obj.transform().position().y, R().y - c.margin * Half(c.scale), 1e-4f)
            << c.what;
    }
    // Wider than the screen: the low bound wins.
    const float scale = std::sqrt((R().x - L().x) * 2 / 0.75f) + 0.5f;
    // The root alone makes the object twice as wide as the screen, since its width is 0.75 times
    // the scale squared; the added 0.5 widens it further. Both edges cannot be kept, so its left
    // side is put on the left limit.
    SceneObject& wide = Holdable(OutType::Clipping, {0, 0}, scale);
    Put(wide, {R().x, 0});
    EXPECT_NEAR(X(wide), L().x + Half(scale), 1e-3f);
}

TEST_F(ScreenEdgeTest, AnObjectWithoutAHoldableIsAPointAndIsDestroyedOnceOut) {
    SceneObject& plain = scene().CreateObject("Plain");
    plain.AddComponent<ScreenOutside>().type = OutType::RightToDestroy;
    // The handle turns empty when the object is destroyed. Unlike a holdable, this one is not
    // parked first.
    Ref<SceneObject> handle = &plain;
    Put(plain, {R().x - 0.001f, 0});
    EXPECT_TRUE(handle);
    Put(plain, {R().x + 0.001f, 0});
    EXPECT_FALSE(handle);
}

TEST_F(ScreenEdgeTest, ARemovedMarkHopsUpSpinningAgainstItsWayAndGoesAfterTwoSeconds) {
    SceneObject& balloon = scene().CreateObject("Balloon");
    std::vector<Ref<SceneObject>> marks;
    // Speed, direction and spin vary from mark to mark, so they are checked by range and sign over
    // 24 launches.
    for (int i = 0; i < 24; ++i) {
        SceneObject& mark = scene().CreateObject("Mark", &balloon);
        RemoveAnimation& remove = mark.AddComponent<RemoveAnimation>();
        remove.controlSequence = hub;
        remove.RemoveWithAnimation();
        EXPECT_TRUE(Parked(mark));
        const Rigidbody2D& body = *mark.GetComponent<Rigidbody2D>();
        EXPECT_EQ(body.bodyType(), Rigidbody2D::BodyType::Dynamic);
        const Vec2 v = body.velocity();
        EXPECT_GE(v.Length(), 5.0f - 1e-4f);
        EXPECT_LE(v.Length(), 6.0f + 1e-4f);
        EXPECT_GE(v.y, std::fabs(v.x) - 1e-4f);  // upwards, within 45 degrees of straight up
        const float spin = body.angularVelocity();
        EXPECT_GE(std::fabs(spin), 720.0f);
        EXPECT_LE(std::fabs(spin), 1440.0f);
        // A mark flying left must have a positive spin, one flying right a negative one.
        EXPECT_EQ(spin > 0, v.x < 0);
        marks.emplace_back(&mark);
    }
    // No frame ran between the launches, so the marks age together: 119 frames are one short of
    // two seconds, and the next one ends them.
    field.Frames(119);
    for (const auto& mark : marks) EXPECT_TRUE(mark);
    field.Frames(1);
    for (const auto& mark : marks) EXPECT_FALSE(mark);
}

}  // namespace
}  // namespace wd::game
