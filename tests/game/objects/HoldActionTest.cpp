/*
 * Drives throws and removals of field characters by hand and checks the body, folder and save
 * record that result. The throw tests hold an object, move it frame by frame, release it and
 * compare velocity and spin. The removal tests look at what changes at once, then run frames until
 * the object is gone. Everything shares one field, started afresh for each test.
 */
#include <gtest/gtest.h>

#include "ObjectsWorld.h"

namespace wd::game {
namespace {

using test::FolderType;

class HoldActionTest : public ::testing::Test {
protected:
    void SetUp() override { field.Start(); }
    /// An accessory (it does not walk) in play at the origin, set up.
    CharaAction& Prop() {
        CharaAction& prop = field.AddChara("A1", {0, 0, 0});
        field.Frame();
        return prop;
    }
    /// Held, then moved by `step` each frame for six frames, as a finger drags it.
    void Drag(HoldAction& held, Vec3 step) {
        // Each step is made before its frame. Six frames outrun the five positions kept, so the
        // resting position from before the drag no longer counts in the average.
        held.TouchObjectBegan();
        for (int i = 0; i < 6; ++i) {
            held.transform().SetPosition(held.transform().position() + step);
            field.Frame();
        }
    }
    test::TempFolder dir;
    test::ObjectsWorld field{dir.Path()};
};

TEST_F(HoldActionTest, ThrowAveragesTheLastMovesCapsTheSpeedAndSpinsWithTheThrow) {
    struct Case {
        const char* what;
        Vec3 step;
        Vec2 velocity;
        float spin;
    };
    const float slow = 0.01f * 60;  // 0.01 a frame at 60 frames a second
    // One unit a frame is 60 a second, cut to 8. Spin is 720 at that cap and shrinks with speed:
    // 0.6 units a second gives 720 * 0.6 / 8 = 54. Its sign opposes the sideways motion.
    const Case cases[] = {
        {"fast to the right", {1, 0, 0}, {8, 0}, -720},
        {"fast to the left", {-1, 0, 0}, {-8, 0}, 720},
        {"straight up turns clockwise", {0, 1, 0}, {0, 8}, -720},
        {"slowly to the left", {-0.01f, 0, 0}, {-slow, 0}, 720 * slow / 8},
        {"held still", {0, 0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharaAction& prop = Prop();
        Drag(prop, c.step);
        EXPECT_EQ(prop.prevPositions().size(), 5u);
        prop.TouchObjectEnded();
        EXPECT_EQ(prop.rigid->bodyType(), Rigidbody2D::BodyType::Dynamic);
        EXPECT_NEAR(prop.rigid->velocity().x, c.velocity.x, 1e-3);
        EXPECT_NEAR(prop.rigid->velocity().y, c.velocity.y, 1e-3);
        EXPECT_NEAR(prop.rigid->angularVelocity(), c.spin, 0.05);
    }
}

TEST_F(HoldActionTest, AFrozenBodyIsThrownWithoutSpin) {
    // Cats land on their feet: their template freezes the body's rotation.
    CharaAction& cat = field.AddChara("N1", {0, 0, 0});
    field.Frame();
    ASSERT_TRUE(cat.rigid->freezeRotation());
    // Small steps keep it inside the screen edges; its own walk goes on while held.
    Drag(cat, {-0.2f, 0, 0});
    cat.TouchObjectEnded();
    // 0.2 a frame is 12 units a second, above the cap of 8. The cat's own walk may tilt the throw,
    // so only its length and a mostly leftward direction are checked.
    EXPECT_NEAR(cat.rigid->velocity().Length(), 8, 1e-3);
    EXPECT_LT(cat.rigid->velocity().x, -7.9f);
    EXPECT_EQ(cat.rigid->angularVelocity(), 0);
}

TEST_F(HoldActionTest, ASingleRecordedPositionSetsNoThrowButTheSpinFollowsTheBody) {
    CharaAction& prop = field.AddChara("A1", {0, 0, 0});
    field.Frame();
    ASSERT_EQ(prop.prevPositions().size(), 1u);
    prop.rigid->SetVelocity({2, 0});
    prop.TouchObjectEnded();
    // One position gives no distance to average, so the body keeps the 2 it had, and the spin is
    // taken from that.
    EXPECT_EQ(prop.rigid->velocity(), Vec2(2, 0));
    EXPECT_NEAR(prop.rigid->angularVelocity(), -720 * 2 / 8.0f, 1e-3);
}

TEST_F(HoldActionTest, RemovalParksPlaysRemoveDeletesTheSaveAndDestroysAfterTheEndAnimation) {
    ControlSequence& hub = *field.hub;
    FolderControl& cats = field.Folder(FolderType::Neko);
    CharaAction& cat = field.AddChara("N1", {1, 1, 0});
    hub.saveData->SaveNekoData(*cat.param);
    const std::string key = "ParamNeko" + std::to_string(cat.param->saveIndex);
    ASSERT_TRUE(field.prefs().HasKey(key));
    field.Frame();
    // The handle turns false once the object is destroyed, when `cat` itself may no longer be
    // used.
    Ref<SceneObject> obj = &cat.object();

    cat.RemoveStart();
    EXPECT_FALSE(cat.enableHold);
    EXPECT_EQ(cat.transform().parent(), &hub.removeTemporaryFolder()->transform());
    EXPECT_EQ(cats.transform().childCount(), 0);
    EXPECT_FALSE(field.prefs().HasKey(key));
    field.Frame();
    EXPECT_EQ(cat.anim->currentStateName(), "Remove");
    // One frame of the animation has already run, so these waits end one frame before its length
    // and two frames after it.
    const int frames = static_cast<int>(cat.endAnimation->length() * 60);
    field.Frame(frames - 2);
    EXPECT_TRUE(obj);
    field.Frame(3);
    EXPECT_FALSE(obj);
}

TEST_F(HoldActionTest, ARiderRemovedWithItsBalloonLeavesTheSavedSlotAlone) {
    ControlSequence& hub = *field.hub;
    auto other = field.Record("N1");
    hub.saveData->SaveNekoData(*other);  // slot 0 belongs to a cat on the field
    BalloonAction& balloon = field.AddBalloon(0, 1);
    balloon.RemoveStart();
    EXPECT_TRUE(field.prefs().HasKey("ParamNeko0"));
    // The balloon and its rider are parked side by side, not one inside the other.
    EXPECT_EQ(hub.removeTemporaryFolder()->transform().childCount(), 2);
}

}  // namespace
}  // namespace wd::game
