// Canvas scaling and rect layout: canvas units, anchors, offsets, pivots and world corners.
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScale.h"

namespace wd {
namespace {

using LayoutTest = test::UiFixture;

TEST(CanvasScale, MatchesWidthAndHeightHalfwayKeepingTheReferenceHeightInView) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f},
        {{540, 960}, 0.5f},
        {{1440, 2560}, 1440.0f / 1080.0f},
        {{1080, 2340}, std::sqrt(2340.0f / 1920.0f)},  // a taller phone: between both ratios
        // Wider than the reference's shape the halfway blend would cut off the top and bottom
        // of a panel authored for the full height: the height decides.
        {{1920, 1080}, 1080.0f / 1920.0f},
        {{768, 1024}, 1024.0f / 1920.0f},
        {{1080, 1920.0f * 1.01f}, std::sqrt(1.01f)},  // just taller than the reference: halfway
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaleFactor(c.screen, {1080, 1920}, 0.5f), c.scale, 1e-5f) << c.screen.x;
    EXPECT_NEAR(CanvasScaleFactor({1080, 2340}, {1080, 1920}, 0.0f), 1.0f, 1e-6f)
        << "0 follows the width";
}

void ExpectCorner(Vec3 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST_F(LayoutTest, AnchorsAndOffsetsGiveWorldCorners) {
    // 540 x 960 screen: 0.5 px per canvas unit, 10 world units over 960 px: 192 units a world unit.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    const float u = 1.0f / 192.0f;
    SceneObject& root = canvas->object();
    RectTransform& band = scene->CreateObject("Band", &root).AddComponent<RectTransform>();
    band.Set({0, 0}, {1, 0.5f}, {10, 20}, {-30, -40});
    const auto c = band.GetWorldCorners();
    ExpectCorner(c[0], Vec2{-530, -940} * u);
    ExpectCorner(c[1], Vec2{-530, -40} * u);
    ExpectCorner(c[2], Vec2{510, -40} * u);
    ExpectCorner(c[3], Vec2{510, -940} * u);

    // A fixed-size child hung from the band's top-right by its own top-left corner.
    RectTransform& tag = scene->CreateObject("Tag", &band.object()).AddComponent<RectTransform>();
    tag.Set({1, 1}, {1, 1}, {}, {}, {0, 1});
    tag.SetSizeDelta({100, 50});
    tag.SetAnchoredPosition({-100, 0});
    const auto t = tag.GetWorldCorners();
    ExpectCorner(t[0], Vec2{410, -90} * u);
    ExpectCorner(t[2], Vec2{510, -40} * u);
    EXPECT_NEAR(tag.transform().position().x, 410 * u, 1e-4f) << "the transform sits on the pivot";
    EXPECT_NEAR(tag.transform().position().y, -40 * u, 1e-4f);
    EXPECT_EQ(tag.anchoredPosition(), (Vec2{-100, 0}));

    const Rect screen = tag.ScreenRect();
    EXPECT_NEAR(screen.x, 270 + 410 * 0.5f, 1e-2f);
    EXPECT_NEAR(screen.y, 480 - 90 * 0.5f, 1e-2f);
    EXPECT_NEAR(screen.width, 50, 1e-2f);
}

TEST_F(LayoutTest, CanvasFollowsTheScreenAndTheCamera) {
    RectTransform& full =
        scene->CreateObject("Full", &canvas->object()).AddComponent<RectTransform>();
    full.Set({0, 0}, {1, 1}, {}, {});
    Camera& camera = *Camera::Main(*scene);
    camera.transform().SetPosition({3, -2, -10});
    engine.services().Find<Screen>()->Resize(1440, 2560);
    const Rect world = full.WorldRect();
    EXPECT_NEAR(world.x, 3 - 5 * 1440.0f / 2560.0f, 1e-4f);
    EXPECT_NEAR(world.y, -7, 1e-4f);
    EXPECT_NEAR(world.height, 10, 1e-4f);
    EXPECT_NEAR(full.rect().width, 1440 / (1440.0f / 1080.0f), 1e-2f);
    EXPECT_NEAR(full.ScreenRect().width, 1440, 1e-2f);
}

}  // namespace
}  // namespace wd
