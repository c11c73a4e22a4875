// A screen-filling picture: decoded no larger than it is shown, and drawn without blending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteBatch.h"

namespace wd {
namespace {

/// Draws `sprite` over the whole of a red `size` x `size` target (one unit seen across).
test::Readback DrawOverRed(int size, const Sprite& sprite, const Material* material) {
    RenderTexture target(size, size);
    Camera2D camera;
    camera.SetScreenSize(size, size);
    camera.SetOrthographicSize(0.5f);
    target.Clear(Color{1, 0, 0, 1});
    SpriteBatch batch(test::Gl().shaders);
    batch.Begin(camera.ViewProjection());
    batch.SubmitSprite(sprite, Affine2D::Compose({0, 0}, 0, {1, 1}), Color::White(), false, false,
                       material, {});
    batch.End();
    return test::Readback(target);
}

TEST(ScreenPicture, ShrinksByAveragingWhatEachTexelCovers) {
    // Four columns: red see-through, white, black, white; shrunk to two texels across.
    const std::uint8_t px[4 * 4] = {255, 0, 0, 0,   255, 255, 255, 255,
                                    0,   0, 0, 255, 255, 255, 255, 255};
    const std::string path = ::testing::TempDir() + "wd-columns.png";
    ASSERT_TRUE(Screenshot::WritePng(path, 4, 1, std::vector<std::uint8_t>(px, px + sizeof px)));
    const auto shrunk = Texture::LoadShrunk(path, 2, 100);
    ASSERT_EQ(shrunk->Width(), 2);
    ASSERT_EQ(shrunk->Height(), 1);
    EXPECT_EQ(Texture::LoadShrunk(path, 8, 8)->Width(), 4) << "a picture is never blown up";

    test::Gl();
    const Sprite sprite(shrunk, {0, 0, 2, 1}, {0.5f, 0.5f}, 2.0f);
    Material opaque = test::Gl().shaders.SpriteMaterial();
    opaque.SetOpaque(true);
    const test::Readback pixels = DrawOverRed(20, sprite, &opaque);
    // Half of a white texel, premultiplied: the see-through red lends no colour.
    const std::uint8_t halfWhite[4] = {128, 128, 128, 128};
    const std::uint8_t grey[4] = {128, 128, 128, 255};
    EXPECT_TRUE(pixels.Is(2, 10, halfWhite, 3));
    EXPECT_TRUE(pixels.Is(17, 10, grey, 3));
}

TEST(ScreenPicture, OpaqueReplacesWhatIsBelowAndBlendedDoesNot) {
    test::Gl();
    const std::uint8_t halfBlue[4] = {0, 0, 255, 128};
    const Sprite sprite(test::Solid(halfBlue), {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f);
    Material opaque = test::Gl().shaders.SpriteMaterial();
    opaque.SetOpaque(true);
    const std::uint8_t replaced[4] = {0, 0, 128, 128};
    const std::uint8_t blended[4] = {127, 0, 128, 255};
    EXPECT_TRUE(DrawOverRed(8, sprite, &opaque).Is(4, 4, replaced, 3));
    EXPECT_TRUE(DrawOverRed(8, sprite, nullptr).Is(4, 4, blended, 3));
    EXPECT_FALSE(opaque.DrawsLike(test::Gl().shaders.SpriteMaterial()))
        << "an opaque run must not take in blended sprites";
}

}  // namespace
}  // namespace wd
