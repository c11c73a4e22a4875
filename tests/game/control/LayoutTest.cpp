/*
 * Checks the components that fit the game to a screen: SetCanvasBounds moves a panel's anchors to
 * the safe area, BackGround builds walls around the view, and FullScreenSprite scales a picture to
 * cover it. LayoutWorld supplies the engine, a screen and an orthographic main camera. A test
 * hands its objects to Start as a callback and, except where there is nothing to show, runs a
 * frame before it checks the result. The expected numbers follow from the screen's pixels and the
 * camera's half height: the view is twice that tall, and its width follows from the screen's
 * shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/control/BackGround.h"
#include "game/control/FullScreenSprite.h"
#include "game/control/SetCanvasBounds.h"

namespace wd::game {
namespace {

/// A real engine on a screen of the given size, with a main camera at the origin showing
/// `halfHeight` world units above and below it.
class LayoutWorld {
public:
    // Only registers the scene; it is built when Start runs, after the services and the screen
    // size are in place. The registered function keeps this, so a LayoutWorld must stay where it
    // was made.
    LayoutWorld(int width, int height, float halfHeight = 5) {
        InstallPhysics(engine);
        screen = &engine.services().Set(std::make_unique<Screen>());
        screen->Resize(width, height);
        engine.scenes().Register("T", [this, halfHeight](Scene& s) {
            SceneObject& cam = s.CreateObject("Main Camera");
            cam.transform().SetPosition({0, 0, -10});
            Camera& camera = cam.AddComponent<Camera>();
            camera.SetMain(true);
            camera.SetOrthographicSize(halfHeight);
            // Runs after the main camera exists, so the objects under test can rely on one.
            if (build) build(s);
        });
    }
    Scene& Start(std::function<void(Scene&)> builder) {
        // The registered scene function reads this member, so it has to be set before StartScene.
        build = std::move(builder);
        return engine.StartScene("T");
    }

    Engine engine;
    Screen* screen = nullptr;
    std::function<void(Scene&)> build;
};

struct SafeAreaCase {
    const char* what;
    Rect safeArea;
    // When set, both vertical anchors stay where the scene put them, here 0.1 and 0.7, and only
    // the horizontal ones follow the safe area.
    bool ignoreBottom;
    Vec2 anchorMin, anchorMax;
};

class SafeAreaTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaTest, AnchorsFollowTheSafeArea) {
    const SafeAreaCase& c = GetParam();
    LayoutWorld world(1080, 1920);
    // Replaces the full-screen area that holds after Resize, before the component first reads it.
    world.screen->safeArea = c.safeArea;
    RectTransform* panel = nullptr;
    world.Start([&](Scene& s) {
        SceneObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& obj = s.CreateObject("Panel", &canvas);
        panel = &obj.AddComponent<RectTransform>();
        panel->Set({0.2f, 0.1f}, {0.8f, 0.7f}, {5, 6}, {-7, -8});  // where the scene put it
        obj.AddComponent<SetCanvasBounds>().ignoreBottom = c.ignoreBottom;
    });
    world.engine.RunFixedFrame();
    EXPECT_FLOAT_EQ(panel->anchorMin().x, c.anchorMin.x) << c.what;
    EXPECT_FLOAT_EQ(panel->anchorMin().y, c.anchorMin.y) << c.what;
    EXPECT_FLOAT_EQ(panel->anchorMax().x, c.anchorMax.x) << c.what;
    EXPECT_FLOAT_EQ(panel->anchorMax().y, c.anchorMax.y) << c.what;
    // The offsets were given values other than zero so that a reset would show: only the anchors
    // may move.
    EXPECT_EQ(panel->offsetMin(), (Vec2{5, 6})) << c.what;
    EXPECT_EQ(panel->offsetMax(), (Vec2{-7, -8})) << c.what;
}

// An anchor is the safe area's edge divided by the screen's size: 1800 / 1920 = 0.9375 at the top,
// 54 / 1080 = 0.05 on the left and (54 + 972) / 1080 = 0.95 on the right.
INSTANTIATE_TEST_SUITE_P(
    Notches, SafeAreaTest,
    ::testing::Values(
        SafeAreaCase{"no notch", {0, 0, 1080, 1920}, false, {0, 0}, {1, 1}},
        SafeAreaCase{"top notch", {0, 0, 1080, 1800}, false, {0, 0}, {1, 0.9375f}},
        SafeAreaCase{"top notch, bottom ignored", {0, 0, 1080, 1800}, true, {0, 0.1f}, {1, 0.7f}},
        SafeAreaCase{"rounded sides, bottom ignored",
                     {54, 0, 972, 1800},
                     true,
                     {0.05f, 0.1f},
                     {0.95f, 0.7f}}));

TEST(SetCanvasBounds, AppliesAnUnchangedSafeAreaOnceAndAChangedOneAgain) {
    LayoutWorld world(1080, 1920);
    RectTransform* panel = nullptr;
    SetCanvasBounds* bounds = nullptr;
    world.Start([&](Scene& s) {
        SceneObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& obj = s.CreateObject("Panel", &canvas);
        panel = &obj.AddComponent<RectTransform>();
        bounds = &obj.AddComponent<SetCanvasBounds>();
    });
    world.engine.RunFixedFrame();
    // The component remembers the area it last applied, which is how it can tell an unchanged one
    // from a new one.
    EXPECT_EQ(bounds->lastSafeArea, (Rect{0, 0, 1080, 1920}));
    // Anchors moved by someone else stay while the safe area stays the same...
    panel->SetAnchorMin({0.3f, 0.3f});
    world.engine.RunFixedFrame();
    EXPECT_EQ(panel->anchorMin(), (Vec2{0.3f, 0.3f}));
    // ...and follow it again once it changes (the device turned, a notch appeared).
    world.screen->safeArea = {0, 96, 1080, 1824};
    world.engine.RunFixedFrame();
    EXPECT_FLOAT_EQ(panel->anchorMin().x, 0);
    // The new area begins 96 pixels up, and 96 / 1920 = 0.05.
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 0.05f);
}

TEST(BackGround, BuildsFourWallsJustOutsideATenBySixView) {
    // 1000 x 600 pixels seen 3 units above and below the centre: a 10 x 6 view.
    LayoutWorld world(1000, 600, 3);
    BackGround* background = nullptr;
    world.Start([&](Scene& s) {
        SceneObject& obj = s.CreateObject("BackGround");
        // The depth of 50 and the scale of 2 must not reach the walls, which are expected at depth
        // 0 and at the world sizes below.
        obj.transform().SetPosition({0, 0, 50});
        obj.transform().SetLocalScale({2, 2, 1});  // the walls keep their world place anyway
        background = &obj.AddComponent<BackGround>();
        // The collider is deliberately not a unit square, so the walls' scale has to allow for its
        // size: a wall of 10 x 0.6 needs a world scale of 5 x 1.2.
        background->wallObj = MakeTemplate("Wall", [](SceneObject& root) {
            root.AddComponent<BoxCollider2D>().SetSize({2, 0.5f});
        });
    });
    world.engine.RunFixedFrame();
    background->MakeWall();

    // Here a Rect holds a wall's centre and size, in the order bottom, top, left, right. The
    // thickness is a tenth of the view, 0.6 or 1. The centres lie at 3 + 0.3 - 0.1 = 3.2 and 5 +
    // 0.5 - 0.1 = 5.4, so a wall's inner face reaches 0.1 into the view.
    const Rect expected[4] = {
        {0, -3.2f, 10, 0.6f}, {0, 3.2f, 10, 0.6f}, {-5.4f, 0, 1, 6}, {5.4f, 0, 1, 6}};
    const Transform& parent = background->transform();
    ASSERT_EQ(parent.childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Transform& wall = parent.GetChild(i);
        EXPECT_EQ(wall.object().name(), "Wall");
        const Vec3 p = wall.position();
        const Vec2 size = wall.object().GetComponent<BoxCollider2D>()->size();
        // Includes the parent's scale of 2, so the collider's size times this is the wall's size
        // in the world.
        const Vec3 scale = wall.lossyScale();
        EXPECT_NEAR(p.x, expected[i].x, 1e-4f) << "wall " << i;
        EXPECT_NEAR(p.y, expected[i].y, 1e-4f) << "wall " << i;
        EXPECT_NEAR(p.z, 0, 1e-4f) << "wall " << i;
        EXPECT_NEAR(size.x * scale.x, expected[i].width, 1e-4f) << "wall " << i;
        EXPECT_NEAR(size.y * scale.y, expected[i].height, 1e-4f) << "wall " << i;
    }
}

TEST(FullScreenSprite, WithNothingToShowChangesNothing) {
    LayoutWorld world(1080, 1920);
    FullScreenSprite* bare = nullptr;
    FullScreenSprite* empty = nullptr;
    world.Start([&](Scene& s) {
        bare = &s.CreateObject("NoRenderer").AddComponent<FullScreenSprite>();
        SceneObject& obj = s.CreateObject("EmptyRenderer");
        obj.AddComponent<SpriteRenderer>();
        empty = &obj.AddComponent<FullScreenSprite>();
    });
    // One has a texture but no renderer to show it, the other a renderer but neither a texture nor
    // a sprite to take one from.
    bare->SetSpriteFromTexture(Texture::Blank(4, 4));
    empty->SetSpriteFromTexture(nullptr);
    EXPECT_EQ(bare->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(empty->object().GetComponent<SpriteRenderer>()->sprite(), nullptr);
    EXPECT_EQ(empty->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST(FullScreenSprite, ScalesTheCurrentSpritesTextureEvenlyToTheVisibleHeight) {
    LayoutWorld world(1080, 1920, 3);
    SpriteRenderer* renderer = nullptr;
    FullScreenSprite* fit = nullptr;
    auto texture = Texture::Blank(300, 200);
    world.Start([&](Scene& s) {
        SceneObject& obj = s.CreateObject("BackGround");
        renderer = &obj.AddComponent<SpriteRenderer>();
        // Starts as a small cut of the texture with a corner pivot and 10 pixels a unit, so that
        // the change to the whole texture, a centred pivot and 100 pixels a unit can be seen.
        renderer->SetSprite(
            std::make_shared<Sprite>(texture, PixelRect{0, 0, 30, 20}, Vec2{0, 0}, 10.0f));
        fit = &obj.AddComponent<FullScreenSprite>();
    });
    world.engine.RunFixedFrame();
    // With null the component keeps the texture of the sprite already shown and builds a new
    // sprite from it.
    fit->SetSpriteFromTexture(nullptr);
    // The whole 300 x 200 texture at 100 px a unit is 2 units tall; the view is 6 tall.
    const Sprite* shown = renderer->sprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Rect().width, 300);
    EXPECT_EQ(shown->Pivot(), (Vec2{0.5f, 0.5f}));
    // 6 / 2 = 3. The picture is then 9 units wide in a view of 6 x 1080 / 1920 = 3.375, so the
    // height decides and the sides run past the screen.
    EXPECT_NEAR(fit->transform().localScale().x, 3.0f, 1e-4f);
    EXPECT_NEAR(fit->transform().localScale().y, 3.0f, 1e-4f);
    EXPECT_NEAR(renderer->bounds().size.y, 6.0f, 1e-4f);
}

TEST(FullScreenSprite, CoversEveryScreenShapeWithoutABar) {
    struct Case {
        const char* what;
        int width, height;
    };
    // The picture is 1080 x 1920, so the phone matches its shape, the tall phone is narrower and
    // the other two are wider. Height and width thus each get to be the side that decides.
    const Case cases[] = {{"phone", 1080, 1920},
                          {"tall phone", 1080, 2520},
                          {"tablet", 1536, 2048},
                          {"landscape", 1920, 1080}};
    for (const Case& c : cases) {
        LayoutWorld world(c.width, c.height, 5);
        SpriteRenderer* renderer = nullptr;
        FullScreenSprite* fit = nullptr;
        world.Start([&](Scene& s) {
            SceneObject& obj = s.CreateObject("BackGround");
            renderer = &obj.AddComponent<SpriteRenderer>();
            renderer->SetSprite(std::make_shared<Sprite>(
                Texture::Blank(1080, 1920), PixelRect{0, 0, 1080, 1920}, Vec2{0.5f, 0.5f}, 192.0f));
            fit = &obj.AddComponent<FullScreenSprite>();
        });
        world.engine.RunFixedFrame();
        fit->SetSpriteFromTexture(nullptr);
        // For the tablet the view is 7.5 x 10: at the height of 10 the picture would be only 5.625
        // wide, so it has to grow to 7.5 x 13.33.
        const float viewHeight = 10, viewWidth = viewHeight * static_cast<float>(c.width) /
                                                 static_cast<float>(c.height);
        const Vec3 shown = renderer->bounds().size;
        EXPECT_GE(shown.x, viewWidth - 1e-3f) << c.what;
        EXPECT_GE(shown.y, viewHeight - 1e-3f) << c.what;
        // Evenly: the picture keeps its shape, and just covers the screen.
        EXPECT_NEAR(shown.x / shown.y, 1080.0f / 1920.0f, 1e-3f) << c.what;
        // One side has to fit exactly, or the picture would be larger than covering the screen
        // needs; which side depends on the screen's shape.
        EXPECT_TRUE(std::abs(shown.x - viewWidth) < 1e-3f || std::abs(shown.y - viewHeight) < 1e-3f)
            << c.what;
    }
}

}  // namespace
}  // namespace wd::game
