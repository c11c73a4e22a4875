#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Camera2D.h"

namespace wd {
namespace {

struct CameraCase {
    Vec2 position;
    float orthographicSize;
    int width;
    int height;
    Vec2 screen;
    Vec2 world;
};

void PrintTo(const CameraCase& c, std::ostream* os) {
    *os << "pixel (" << c.screen.x << ", " << c.screen.y << ") on " << c.width << "x" << c.height;
}

class Camera2DCases : public ::testing::TestWithParam<CameraCase> {};

TEST_P(Camera2DCases, ScreenAndWorldAgree) {
    const CameraCase& c = GetParam();
    Camera2D camera;
    camera.SetPosition(c.position);
    camera.SetOrthographicSize(c.orthographicSize);
    camera.SetScreenSize(c.width, c.height);
    const Vec2 world = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    const Vec2 back = camera.WorldToScreen(c.world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    // The matrix the batcher draws with sends the same point to the same pixel.
    const Vec2 clip = camera.ViewProjection().TransformPoint(c.world);
    EXPECT_NEAR((clip.x + 1.0f) * 0.5f * c.width, c.screen.x, 1e-2f);
    EXPECT_NEAR((clip.y + 1.0f) * 0.5f * c.height, c.screen.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Portrait, Camera2DCases,
    ::testing::Values(
        // Bottom-left pixel corner of a 1080x1920 screen, half-height 5: aspect 0.5625.
        CameraCase{{0, 0}, 5.0f, 1080, 1920, {0, 0}, {-2.8125f, -5.0f}},
        CameraCase{{0, 0}, 5.0f, 1080, 1920, {1080, 1920}, {2.8125f, 5.0f}},
        CameraCase{{0, 0}, 5.0f, 1080, 1920, {540, 960}, {0, 0}},
        // A moved camera shifts the world under the same pixel.
        CameraCase{{3, -2}, 5.0f, 1080, 1920, {540, 960}, {3, -2}},
        // Zoomed in: half-height 2.5 on a 540x960 window.
        CameraCase{{1, 1}, 2.5f, 540, 960, {540, 0}, {1 + 1.40625f, -1.5f}}));

}  // namespace
}  // namespace wd
