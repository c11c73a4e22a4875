#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "ObjectsWorld.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/Camera2D.h"
#include "game/control/GlobalParam.h"

namespace wd::game {
namespace {

using test::FolderType;
using StartMode = CharaAction::StartMode;

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override { field.Start(); }
    /// A cat on the field at `p`; its first walk choice happens in the next frame.
    NekoAction& Cat(Vec3 p, bool comeClose = true) {
        auto& cat = field.AddChara<NekoAction>("N1", p);
        cat.comeClose = comeClose;
        return cat;
    }
    void Finger(Vec3 p) { field.input->touchPointDic["0"] = p; }
    test::TempFolder dir;
    test::ObjectsWorld field{dir.Path()};
};

/// Publishes screen limits of a 540 x 960 screen showing `halfHeight` units above and below the
/// origin.
void ScreenLimits(float halfHeight) {
    Camera2D camera;
    camera.SetScreenSize(540, 960);
    camera.SetOrthographicSize(halfHeight);
    camera.SetPosition({0, 0});
    DebugLog log;
    log.SetEchoToStderr(false);
    GlobalParam::CreateScreenLimit(camera, log);
}

TEST_F(CharacterTest, WanderingTurnsAtMostTenDegreesAtEachChoice) {
    ScreenLimits(100);  // a meadow the cat never reaches the edge of in ten seconds
    NekoAction& cat = Cat({0, 0, 0}, false);
    field.Frame();
    int previous = cat.heading();
    ASSERT_GE(previous, 0);
    int changes = 0;
    for (int i = 0; i < 600; ++i) {
        field.Frame();
        if (cat.heading() == previous) continue;
        const int turn = std::abs(cat.heading() - previous);
        EXPECT_LE(std::min(turn, 360 - turn), 10);
        previous = cat.heading();
        ++changes;
    }
    // A choice every 0.2 to 1 seconds over 10 seconds (a few may keep the heading).
    EXPECT_GE(changes, 8);
    EXPECT_LE(changes, 50);
    EXPECT_NEAR(cat.walkVelocity().xy().Length(), 0.6f * cat.param->speed, 1e-4);
}

TEST_F(CharacterTest, ACatAtTheMeadowsEdgeTurnsBackIntoIt) {
    ScreenLimits(5);  // 5.6 x 10 units around the origin
    const Vec3 near[] = {{2.7f, 0, 0}, {-2.7f, 0, 0}, {0, 4.9f, 0}, {0, -4.9f, 0}, {2.6f, 4.8f, 0}};
    for (const Vec3& p : near) {
        SCOPED_TRACE(p.x * 10 + p.y);
        NekoAction& cat = Cat(p, false);
        field.Frame();
        // Its steps lead away from the edges it is near.
        const Vec2 v = cat.walkVelocity().xy();
        if (std::fabs(p.x) > 2) {
            EXPECT_LE(v.x * p.x, 0.0f) << cat.heading();
        }
        if (std::fabs(p.y) > 4) {
            EXPECT_LE(v.y * p.y, 0.0f) << cat.heading();
        }
    }
}

TEST_F(CharacterTest, AHeldCatShowsTheHeldPoseLiftedOffItsShadowAndPutsItDownOnRelease) {
    NekoAction& cat = Cat({0, 0, 0}, false);
    field.Frame(40);  // past the landing leap
    cat.TouchObjectBegan();
    field.Frame(2);
    EXPECT_EQ(cat.anim->currentStateName(), "Held");
    EXPECT_GT(cat.bodyObj->transform().localPosition().y, 0.2f);
    ASSERT_TRUE(cat.shadowObj);
    EXPECT_TRUE(cat.shadowObj->activeSelf());
    EXPECT_EQ(cat.shadowObj->transform().localPosition().y, 0.0f);
    cat.TouchObjectEnded();
    field.Frame(40);
    EXPECT_NE(cat.anim->currentStateName(), "Held");
    EXPECT_EQ(cat.bodyObj->transform().localPosition().y, 0.0f);
}

TEST_F(CharacterTest, ACatWalksToAFarFingerAndMirrorsForTheRightwardSectors) {
    struct Case {
        Vec3 finger;
        int sector;
        bool mirrored;
    };
    const Case cases[] = {{{3, 0, 0}, 0, true},   {{2, 2, 0}, 1, true},   {{0, 3, 0}, 2, false},
                          {{-3, 0, 0}, 4, false}, {{0, -3, 0}, 6, false}, {{2, -2, 0}, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sector);
        NekoAction& cat = Cat({0, 0, 0});
        Finger(c.finger);
        field.Frame();
        EXPECT_EQ(cat.direction(), c.sector);
        EXPECT_EQ(cat.anim->GetInteger("MoveDir"), c.sector);
        EXPECT_EQ(cat.transform().localScale().x < 0, c.mirrored);
        const Vec2 towards = (c.finger - cat.transform().position()).xy().Normalized();
        EXPECT_GT(Vec2::Dot(cat.walkVelocity().xy().Normalized(), towards), 0.999f);
        cat.RemoveStart();
        field.Frame();
    }
}

TEST_F(CharacterTest, ACatStandsNearAFingerWhenPushedAndWhileJumping) {
    NekoAction& near = Cat({0, 0, 0});
    Finger({0.5f, 0, 0});
    field.Frame();
    EXPECT_EQ(near.direction(), -1);
    EXPECT_EQ(near.anim->GetInteger("MoveDir"), -1);
    EXPECT_EQ(near.transform().localScale().x, near.orgScale.x);

    // Walking to the finger, then pushed by more than 0.01 a frame: it stands at its next choice.
    field.input->touchPointDic.clear();
    NekoAction& pushed = Cat({-3, 0, 0});
    field.Frame();
    Finger({3, 0, 0});
    for (int i = 0; i < 61 && pushed.direction() != 0; ++i) field.Frame();
    ASSERT_EQ(pushed.direction(), 0);
    for (int i = 0; i < 61 && pushed.direction() != -1; ++i) {
        pushed.transform().SetPosition(pushed.transform().position() + Vec3(0, 0.05f, 0));
        field.Frame();
    }
    EXPECT_EQ(pushed.direction(), -1);

    // A jumping cat ignores the finger and wanders.
    NekoAction& jumping = Cat({-3, 0, 0});
    jumping.nowJumping = true;
    field.Frame();
    EXPECT_GE(jumping.heading(), 0);
    EXPECT_NE(jumping.direction(), -1);
}

TEST_F(CharacterTest, ACatKeepsAwayFromAnAnimalWithinTwoAndAHalfUnits) {
    // A display piece does not walk, so it stays where the test puts it.
    CharaAction& dog = field.AddChara("D1", {2, 0, 0}, StartMode::Collection);
    NekoAction& cat = Cat({0, 0, 0});
    field.Frame();
    EXPECT_NEAR(cat.heading(), 180 + 360, 1);
    EXPECT_EQ(cat.direction(), 4);
    EXPECT_LT(cat.walkVelocity().x, -0.59f);

    dog.transform().SetPosition({0, 3, 0});
    NekoAction& far = Cat({0, 0.5f, 0});
    field.Frame();
    EXPECT_NE(far.heading() % 360, 270);  // 2.5 away exactly is not near: it wanders
}

// Straight away from the animal would press the cat into the edge it stands at.
TEST_F(CharacterTest, ACatShyOfAnAnimalSlipsAlongTheEdgeItStandsAtAndTurnsOutOfACorner) {
    ScreenLimits(5);  // 5.6 x 10 units around the origin
    CharaAction& dog = field.AddChara("D1", {0, 0, 0}, StartMode::Collection);
    struct Case {
        Vec3 cat, dog;
        int stepX, stepY;  // the signs of its step: -1, 0 (none) or +1
    };
    const Case cases[] = {
        {{-2.7f, 0, 0}, {-1.5f, -1, 0}, 0, +1},          // at the left edge: up along it
        {{2.7f, 1, 0}, {1.5f, 2, 0}, 0, -1},             // at the right edge: down along it
        {{0, -4.9f, 0}, {1, -3.5f, 0}, -1, 0},           // at the bottom: leftwards along it
        {{-2.7f, -4.9f, 0}, {-1.5f, -3.5f, 0}, +1, +1},  // in a corner: back out of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cat.x * 10 + c.cat.y);
        dog.transform().SetPosition(c.dog);
        NekoAction& cat = Cat(c.cat);
        field.Frame();
        const Vec2 step = cat.walkVelocity().xy();
        const auto sign = [](float v) { return std::fabs(v) < 1e-4f ? 0 : v > 0 ? 1 : -1; };
        EXPECT_EQ(sign(step.x), c.stepX) << cat.heading();
        EXPECT_EQ(sign(step.y), c.stepY) << cat.heading();
        cat.scene().DestroyNow(cat.object());
    }
}

TEST_F(CharacterTest, AThrowSetsTheWanderingHeadingOnlyWhenFasterThanOneUnit) {
    NekoAction& cat = Cat({0, 0, 0}, false);
    field.Frame();
    const int before = cat.heading();
    cat.rigid->SetVelocity({0.5f, 0});
    cat.TouchObjectEnded();  // holding still: no throw velocity, the body keeps its own
    EXPECT_EQ(cat.heading(), before);
    EXPECT_TRUE(cat.nowJumping);
    cat.rigid->SetVelocity({0, -3});
    cat.TouchObjectEnded();
    EXPECT_EQ(cat.heading(), 270);
}

TEST_F(CharacterTest, DepthFollowsTheFootPointAndRidersKeepTheirs) {
    NekoAction& cat = Cat({1, 2, 0}, false);
    field.Frame();
    const Vec3 p = cat.transform().position();
    EXPECT_FLOAT_EQ(p.z, p.y + 10 + cat.shadowObj->transform().localPosition().y);

    BalloonAction& balloon = field.AddBalloon(0, 1);
    CharaAction& rider = test::ObjectsWorld::Rider(balloon);
    EXPECT_TRUE(rider.stopped());
    EXPECT_TRUE(rider.anim->GetBool("InBalloon"));
    EXPECT_FLOAT_EQ(rider.transform().position().z, 0);
}

TEST_F(CharacterTest, AnItemLeavingItsBalloonJumpsLeavesPlayAndItsSave) {
    ControlSequence& hub = *field.hub;
    BalloonAction& balloon = field.AddBalloon(9, 0);
    auto& item = field.AddChara<CharaAction>("I1", {}, StartMode::InBalloon);
    item.transform().SetParent(&balloon.transform(), true);
    field.Frame();
    EXPECT_FALSE(item.shadowObj->activeSelf());
    balloon.TouchObjectBegan();
    balloon.TouchObjectEnded();
    EXPECT_EQ(item.transform().parent(), &field.Folder(FolderType::Item).transform());
    EXPECT_EQ(item.rigid->bodyType(), Rigidbody2D::BodyType::Kinematic);
    EXPECT_FALSE(item.object().GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(field.prefs().HasKey("ParamItem" + std::to_string(item.param->saveIndex)));
    EXPECT_EQ(hub.saveData->GetCollectionCount(*item.param), 1);
    field.Frame();
    EXPECT_EQ(item.anim->currentStateName(), "Jump");
}

}  // namespace
}  // namespace wd::game
