// The scene camera: which one is main, screen <-> world through the Screen size, copying.
#include <stb/stb_image.h>

#include "SceneRenderFixture.h"
#include "engine/render/RenderTexture.h"

namespace wd {
namespace {

using CameraTest = test::SceneRenderFixture;

// With half-height 5 on 540x960, the half-width is 5 * 540 / 960 = 2.8125, so pixel (0, 0), the
// bottom left, is world (1 - 2.8125, 2 - 5) = (-1.8125, -3). The z of a screen point is the
// distance in front of the camera, not a world z: from a camera at z -10, a screen z of 10 lands
// on world z 0.
TEST_F(CameraTest, ScreenAndWorldMeetThroughTheScreenSize) {
    engine.services().Find<Screen>()->Resize(540, 960);
    Scene& s = Start();
    Camera& camera = *Camera::Main(s);
    camera.transform().SetPosition({1, 2, -10});
    camera.SetOrthographicSize(5);
    struct Case {
        Vec3 screen, world;
    };
    const Case cases[] = {
        {{270, 480, 0}, {1, 2, -10}},
        {{0, 0, 10}, {1 - 5 * 540.0f / 960.0f, -3, 0}},
        {{540, 960, 0}, {1 + 5 * 540.0f / 960.0f, 7, -10}},
    };
    for (const Case& c : cases) {
        const Vec3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        // Going back from the computed point must give the distance again in z, not the world z.
        const Vec3 back = camera.WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    }
}

TEST_F(CameraTest, MainIsTheMarkedScreenCameraElseTheFirst) {
    Scene& s = Start();
    Camera& marked = *Camera::Main(s);
    Camera& other = s.CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(s), &marked);
    marked.SetMain(false);
    EXPECT_EQ(Camera::Main(s), &marked) << "unmarked, the first shown";
    other.SetMain(true);
    EXPECT_EQ(Camera::Main(engine), &other);
    // The other camera keeps its mark here, so the texture alone must rule it out; the fallback
    // then finds the unmarked first camera.
    other.SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
    EXPECT_EQ(Camera::Main(s), &marked) << "a camera drawing into a texture is not the screen's";
    // This leaves one camera inactive and the other bound to a texture, so there is no candidate
    // and the answer is null rather than a poor match.
    marked.object().SetActive(false);
    EXPECT_EQ(Camera::Main(s), nullptr);
}

TEST_F(CameraTest, CopiedCameraDrawsTheSamePictureIntoItsTexture) {
    Scene& s = Start([this](Scene& sc) { AddSprite(sc, "Red", Square(test::kRed, 2), {3, 0}); });
    Camera& main = *Camera::Main(s);
    main.transform().SetPosition({3, 0, -10});
    main.SetOrthographicSize(2);
    main.SetBackgroundColor(Color::Bytes(0, 0, 255));
    Camera& capture = s.CreateObject("Capture").AddComponent<Camera>();
    capture.CopyFrom(main);
    capture.SetMain(false);
    auto target = std::make_shared<RenderTexture>(32, 32);
    capture.SetTargetTexture(target);
    EXPECT_EQ(capture.transform().position(), main.transform().position());
    EXPECT_FLOAT_EQ(capture.orthographicSize(), 2);

    engine.RunFixedFrame();  // headless: cameras with a texture still draw each frame
    const test::Readback px(*target);
    // Half-height 2 on 32 pixels is 8 pixels per unit, so the centre pixel looks at about (3, 0),
    // where the sprite stands, and pixel (1, 1) looks about 1.8 units away on both axes, where the
    // copied background shows.
    EXPECT_TRUE(px.Is(16, 16, test::kRed));
    EXPECT_TRUE(px.Is(1, 1, test::kBlue));
}

TEST_F(CameraTest, ScreenshotWritesThePictureAtScreenSize) {
    Start([this](Scene& sc) { AddSprite(sc, "Green", Square(test::kGreen, 20)); });
    const std::string path = ::testing::TempDir() + "/wd-camera-shot.png";
    ASSERT_TRUE(renderer->Screenshot(engine, path));
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(path.c_str(), &w, &h, &n));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    // A path that cannot be written must come back as false, not as an exception.
    EXPECT_FALSE(renderer->Screenshot(engine, "/nonexistent-folder/x.png"));
}

}  // namespace
}  // namespace wd
