#include <gtest/gtest.h>

#include "InputWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace wd::game {
namespace {

using Phase = Touch::Phase;
using test::FolderType;

class MyInputTest : public ::testing::Test {
protected:
    void SetUp() override { hub = &field.Start(); }
    Rigidbody2D& Body(HoldAction& toy) { return *toy.object().GetComponent<Rigidbody2D>(); }
    SceneObject* Held(const std::string& finger) { return field.myInput->holdDic[finger].Get(); }

    test::TempFolder dir;
    test::InputWorld field{dir.Path()};
    ControlSequence* hub = nullptr;
};

TEST_F(MyInputTest, AFingerPicksUpDragsAndThrowsWithItsSounds) {
    HoldAction& toy = field.Toy({1, 1});
    field.Touch(0, Phase::Began, {1.2f, 1});
    EXPECT_EQ(Held("0"), &toy.object());
    EXPECT_NEAR(toy.holdOffset.x, -0.2f, 1e-3f);
    EXPECT_EQ(Body(toy).bodyType(), Rigidbody2D::BodyType::Kinematic);
    EXPECT_EQ(field.Plays("touch"), 1);
    EXPECT_EQ(field.Plays("drag"), 0);  // no drag sound on landing

    // Two seconds of steady dragging: the drag sound about four times a second.
    field.Drag(0, {1.2f, 1}, {3.2f, 1}, 120);
    const Vec3 at = toy.transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-3f);
    EXPECT_NEAR(at.y, 1.0f, 1e-3f);
    EXPECT_NEAR(field.Plays("drag"), 8, 1);
    EXPECT_NEAR(field.myInput->touchPointDic.at("0").x, 3.2f, 1e-3f);

    field.Touch(0, Phase::Ended, {3.2f, 1});
    EXPECT_EQ(Held("0"), nullptr);
    EXPECT_EQ(field.myInput->touchPointDic.count("0"), 0u);
    EXPECT_EQ(Body(toy).bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_GT(Body(toy).velocity().x, 0.5f);
    EXPECT_EQ(field.Plays("release"), 1);
    const int drags = field.Plays("drag");
    field.Frames(60);
    EXPECT_EQ(field.Plays("drag"), drags);  // the routine stopped with the finger
}

TEST_F(MyInputTest, AStillFingerOrMovesUnderOneHundredthMakeNoDragSound) {
    field.Touch(1, Phase::Began, {-2, -2});
    field.Frames(30);
    field.Drag(1, {-2, -2}, {-2 + 0.005f * 60, -2}, 60);  // 0.005 a frame
    field.Touch(1, Phase::Ended, {-1.7f, -2});
    EXPECT_EQ(field.Plays("touch"), 1);
    EXPECT_EQ(field.Plays("drag"), 0);
    EXPECT_EQ(field.Plays("release"), 1);
}

TEST_F(MyInputTest, TouchAndDragSoundsFollowTheFolderButTheReleaseSoundAlwaysPlays) {
    hub->GetFolder(FolderType::Neko)->SetEnabled(false);
    field.Touch(0, Phase::Began, {0, 0});
    field.Drag(0, {0, 0}, {2, 0}, 60);
    field.Touch(0, Phase::Ended, {2, 0});
    EXPECT_EQ(field.Plays("touch"), 0);
    EXPECT_EQ(field.Plays("drag"), 0);
    EXPECT_EQ(field.Plays("release"), 1);
}

TEST_F(MyInputTest, PauseStopsPickingDraggingAndThrowingButNotTheFingersOrSounds) {
    HoldAction& held = field.Toy({1, 1});
    HoldAction& other = field.Toy({-1, -1});
    field.Touch(0, Phase::Began, {1, 1});
    ASSERT_EQ(Held("0"), &held.object());
    field.myInput->pause = true;
    EXPECT_TRUE(hub->pause());

    field.Touch(1, Phase::Began, {-1, -1});
    EXPECT_EQ(Held("1"), nullptr);
    EXPECT_EQ(Body(other).bodyType(), Rigidbody2D::BodyType::Dynamic);
    field.Drag(0, {1, 1}, {2, 1}, 30);
    EXPECT_NEAR(held.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(field.myInput->touchPointDic.at("0").x, 2.0f, 1e-3f);
    // Lifting under the pause is no throw, but the object is back in play, at rest.
    field.Touch(0, Phase::Ended, {2, 1});
    EXPECT_EQ(Body(held).bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_NEAR(Body(held).velocity().Length(), 0.0f, 1e-4f);
    EXPECT_EQ(Held("0"), nullptr);

    // The hold was forgotten: after the pause the same finger lifting throws nothing.
    field.myInput->pause = false;
    field.Touch(0, Phase::Ended, {2, 1});
    EXPECT_NEAR(Body(held).velocity().Length(), 0.0f, 1e-4f);
    EXPECT_EQ(field.Plays("touch"), 2);
    EXPECT_GE(field.Plays("drag"), 1);
    EXPECT_EQ(field.Plays("release"), 2);
}

TEST_F(MyInputTest, APlainClickIsOneFingerAndTheModifierAddsTheMirroredOne) {
    field.input->SetTouchSupported(false);
    HoldAction& under = field.Toy({1.5f, 2});
    HoldAction& mirrored = field.Toy({-1.5f, -2});
    field.input->QueueMouseButton(true, field.Screen({1.5f, 2}));
    field.Frames(1);
    EXPECT_EQ(Held("0"), &under.object());
    EXPECT_EQ(Held("1"), nullptr);
    EXPECT_EQ(Body(mirrored).bodyType(), Rigidbody2D::BodyType::Dynamic);
    field.input->QueueMouseButton(false, field.Screen({1.5f, 2}));
    field.Frames(1);
    EXPECT_EQ(field.Plays("release"), 1);

    // With the modifier held the button is two fingers, the second mirrored through the origin.
    field.input->SetModifierHeld(true);
    field.input->QueueMouseButton(true, field.Screen({1.5f, 2}));
    field.Frames(1);
    EXPECT_EQ(Held("0"), &under.object());
    EXPECT_EQ(Held("1"), &mirrored.object());
    field.input->QueueMouseMove(field.Screen({2.5f, 2}));
    field.Frames(1);
    EXPECT_NEAR(under.transform().position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(mirrored.transform().position().x, -2.5f, 1e-3f);
    EXPECT_NEAR(field.myInput->touchPointDic.at("1").y, -2.0f, 1e-3f);

    // Letting go of the modifier lifts the mirrored finger; the pointer's finger stays.
    field.input->SetModifierHeld(false);
    field.Frames(6);
    EXPECT_EQ(Held("1"), nullptr);
    EXPECT_EQ(Body(mirrored).bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_EQ(field.myInput->touchPointDic.count("1"), 0u);
    EXPECT_EQ(Held("0"), &under.object());
    // A pointer that stays put sends no move: the object rests, so a release throws nothing.
    field.input->QueueMouseButton(false, field.Screen({2.5f, 2}));
    field.Frames(1);
    EXPECT_EQ(Body(under).bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_NEAR(Body(under).velocity().Length(), 0.0f, 1e-4f);
    EXPECT_TRUE(field.myInput->touchPointDic.empty());
    EXPECT_EQ(field.Plays("release"), 3);
}

TEST_F(MyInputTest, AMousePressMovedOnWithinItsFrameHoldsWhatWasUnderThePress) {
    HoldAction& toy = field.Toy({1.5f, 2});
    field.input->SetTouchSupported(false);
    // A quick flick: the button goes down on the toy and the pointer is on open grass before
    // the next frame.
    field.input->QueueMouseButton(true, field.Screen({1.5f, 2}));
    field.input->QueueMouseMove(field.Screen({-1.5f, -2}));
    field.Frames(1);
    EXPECT_EQ(Held("0"), &toy.object());
    field.Frames(1);
    EXPECT_NEAR(toy.transform().position().x, -1.5f, 1e-3f) << "the flick carries it along";
}

TEST_F(MyInputTest, AHoldableSwitchedOffWithItsHiddenFolderNeitherTakesNorHidesATouch) {
    HoldAction& seen = field.Toy({1, 1});
    HoldAction& hidden = field.Toy({1, 1});  // made later: drawn in front of the other
    hidden.SetEnabled(false);
    field.Touch(0, Phase::Began, {1, 1});
    EXPECT_EQ(Held("0"), &seen.object()) << "the toy under the hidden one is picked up";
    field.Touch(0, Phase::Ended, {1, 1});
    seen.SetEnabled(false);
    field.Touch(1, Phase::Began, {1, 1});
    EXPECT_EQ(Held("1"), nullptr) << "with both hidden nothing is";
}

TEST_F(MyInputTest, APressTheUiTakesPicksUpNothingLyingUnderIt) {
    // A button over the left half of the screen, a toy under it and one beside it.
    Scene& scene = *field.world.engine.activeScene();
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    canvas.AddComponent<Canvas>();
    SceneObject& buttonObj = scene.CreateObject("BookButton", &canvas);
    buttonObj.AddComponent<RectTransform>().Set({0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    buttonObj.AddComponent<Image>();
    int clicks = 0;
    buttonObj.AddComponent<Button>().AddListener([&clicks] { ++clicks; });
    HoldAction& under = field.Toy({-1, 1});
    HoldAction& beside = field.Toy({1, 1});

    field.Touch(0, Phase::Began, {-1, 1});
    field.Touch(1, Phase::Began, {1, 1});
    EXPECT_EQ(Held("0"), nullptr);
    EXPECT_EQ(Body(under).bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_EQ(Held("1"), &beside.object());
    field.Touch(0, Phase::Ended, {-1, 1});
    EXPECT_EQ(clicks, 1);
    field.Touch(1, Phase::Ended, {1, 1});

    // The mouse's press on the button is the UI's too.
    field.input->SetTouchSupported(false);
    field.input->QueueMouseButton(true, field.Screen({-1, 1}));
    field.Frames(1);
    EXPECT_EQ(Held("0"), nullptr);
    field.input->QueueMouseButton(false, field.Screen({-1, 1}));
    field.Frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(MyInputTest, AButtonHeldBeforeTheInputSawItLandsOnItsFirstMove) {
    HoldAction& toy = field.Toy({0.5f, 0.5f});
    field.input->SetTouchSupported(false);
    field.myInput->SetEnabled(false);
    field.input->QueueMouseButton(true, field.Screen({0, 0}));
    field.Frames(1);
    field.myInput->SetEnabled(true);
    field.input->QueueMouseMove(field.Screen({0.5f, 0.5f}));
    field.Frames(1);
    EXPECT_EQ(Held("0"), &toy.object());
    EXPECT_EQ(field.myInput->touchPointDic.size(), 1u);
    EXPECT_EQ(field.Plays("touch"), 1);
}

// Two fingers on one cat (a pinch, or the mouse's mirrored finger on a cat in the middle):
// taken by both, it jumped each frame to whichever finger moved last, and the first finger
// lifted threw it while the other still dragged it. The finger that took it first keeps it.
TEST_F(MyInputTest, AnObjectHeldByOneFingerIsNotTakenBySecond) {
    struct Case {
        const char* what;
        bool mouse;
    } cases[] = {{"two fingers", false}, {"the mouse with its mirrored finger", true}};
    for (const Case& c : cases) {
        HoldAction& toy = field.Toy({0, 0});
        const Vec2 first{0.2f, 0}, second{-0.2f, 0};
        if (c.mouse) {
            field.input->SetTouchSupported(false);
            field.input->SetModifierHeld(true);
            field.input->QueueMouseButton(true, field.Screen(first));
            field.Frames(1);
        } else {
            field.input->SetTouchSupported(true);
            field.Touch(0, Phase::Began, first);
            field.Touch(1, Phase::Began, second);
        }
        EXPECT_EQ(Held("0"), &toy.object()) << c.what;
        EXPECT_EQ(Held("1"), nullptr) << c.what;
        EXPECT_EQ(field.myInput->touchPointDic.count("1"), 1u) << c.what << ": still followed";

        // The first finger moves it; the second finger's moves do not.
        if (c.mouse) {
            field.input->QueueMouseMove(field.Screen({1.2f, 0}));
            field.Frames(1);
        } else {
            field.Touch(0, Phase::Moved, {1.2f, 0});
            field.Touch(1, Phase::Moved, {-1.2f, 0});
        }
        EXPECT_NEAR(toy.transform().position().x, 1.0f, 1e-3f) << c.what;

        // The second finger lifted: still held, at rest in the first finger's hand.
        if (c.mouse) {
            field.input->SetModifierHeld(false);
            field.Frames(1);
        } else {
            field.Touch(1, Phase::Ended, {-1.2f, 0});
        }
        EXPECT_EQ(Held("0"), &toy.object()) << c.what;
        EXPECT_EQ(Body(toy).bodyType(), Rigidbody2D::BodyType::Kinematic) << c.what;

        if (c.mouse) {
            field.input->QueueMouseButton(false, field.Screen({1.2f, 0}));
            field.Frames(1);
        } else {
            field.Touch(0, Phase::Ended, {1.2f, 0});
        }
        EXPECT_EQ(Body(toy).bodyType(), Rigidbody2D::BodyType::Dynamic) << c.what;
        field.world.engine.activeScene()->DestroyNow(toy.object());
    }
}

TEST_F(MyInputTest, AHeldObjectDestroyedWhileHeldIsSkipped) {
    HoldAction& toy = field.Toy({0.5f, 0.5f});
    field.Touch(3, Phase::Began, {0.5f, 0.5f});
    ASSERT_EQ(Held("3"), &toy.object());
    field.world.engine.activeScene()->DestroyNow(toy.object());
    field.Drag(3, {0.5f, 0.5f}, {2, 2}, 10);
    field.Touch(3, Phase::Ended, {2, 2});
    EXPECT_EQ(Held("3"), nullptr);
    EXPECT_EQ(field.Plays("release"), 1);
}

}  // namespace
}  // namespace wd::game
