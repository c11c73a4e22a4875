// A crowd of real cats (the shipped sheet, fur mask and patterns, turned, scaled, mirrored,
// overlapping, half see-through) must look the same however the batcher groups them: the
// picture is compared with one drawn when every cat still had a draw call of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteBatch.h"

namespace wd {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;
const std::string kArt = std::string(WD_SOURCE_DIR) + "/assets/art/";
const std::string kReference =
    std::string(WD_SOURCE_DIR) + "/tests/engine/render/data/creature-crowd.png";

const std::array<const char*, 8> kPatterns{"calico", "stripes", "galaxy", "hearts",
                                           "tuxedo", "zigzag",  "gold",   "polka_dots"};
const std::array<const char*, 4> kFrames{"neko_stand_down_0", "neko_walk_left_1",
                                         "neko_walk_up_left_2", "neko_jump_down_1"};

/// The crowd drawn through `batch` into a fresh target, read back top row first.
std::vector<std::uint8_t> DrawCrowd(SpriteBatch& batch) {
    const SpriteAtlas atlas = SpriteAtlas::Load(kArt + "sprites.txt");
    std::vector<std::shared_ptr<Texture>> patterns;
    for (const char* name : kPatterns)
        patterns.push_back(
            Texture::Load(kArt + "patterns/" + name + ".png", Texture::Wrap::Repeat));
    // Every cat its own material, as the game gives them.
    std::vector<Material> materials;
    for (int i = 0; i < 40; ++i) {
        Material m = test::Gl().shaders.CreatureMaterial();
        if (i % 9 != 4)
            m.SetTexture("_PatternTex", patterns[static_cast<std::size_t>(i) % patterns.size()]);
        m.SetFloat("_Dir", static_cast<float>(i) * 0.7f - 3.0f);
        if (i % 5 == 3) m.SetFloat("_PatternScale", 1.6f);
        materials.push_back(m);
    }
    RenderTexture target(kWidth, kHeight);
    Camera2D camera;
    camera.SetScreenSize(kWidth, kHeight);
    camera.SetOrthographicSize(5.0f);
    target.Clear(Color{0.55f, 0.75f, 0.45f, 1});
    batch.Begin(camera.ViewProjection());
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{
            -2.2f + 1.1f * static_cast<float>(i % 5) + 0.3f * std::sin(static_cast<float>(i)),
            3.6f - 0.95f * static_cast<float>(i / 5)};
        const float z = -at.y;  // lower cats are nearer
        const float size = i % 7 == 2 ? 1.4f : 1.0f;
        const Color tint = i % 11 == 6 ? Color{1, 1, 1, 0.6f} : Color::White();
        batch.SubmitSprite(*atlas.Find("shadow"),
                           Affine2D::Compose(at, 0, {0.8f * size, 0.8f * size}),
                           Color{0, 0, 0, 0.3f}, false, false, nullptr, {0, 0, z});
        batch.SubmitSprite(*atlas.Find(kFrames[static_cast<std::size_t>(i) % kFrames.size()]),
                           Affine2D::Compose(at, i % 6 == 5 ? 20.0f : 0.0f, {size, size}), tint,
                           i % 3 == 1, false, &materials[static_cast<std::size_t>(i)], {0, 1, z});
    }
    batch.End();
    return target.ReadPixels();
}

TEST(CreatureCrowdShot, LooksAsWhenEveryCatWasDrawnAlone) {
    test::Gl();
    SpriteBatch batch(test::Gl().shaders);
    const std::vector<std::uint8_t> drawn = DrawCrowd(batch);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    const test::PictureAgainstReference sides =
        test::AgainstReference(drawn, kWidth, kHeight, "creature-crowd.png", kReference);
    const std::vector<std::uint8_t>& reference = sides.reference;
    ASSERT_FALSE(reference.empty());
    const std::string& written = sides.written;
    // The patterns are drawn smaller than their texels without mip levels, so a rounding
    // apart in the pattern's coordinate may pick a different texel here and there; a wrong
    // tile, turn or scale changes whole cats, tens of thousands of pixels.
    long long total = 0;
    int far = 0;
    for (std::size_t pixel = 0; pixel < drawn.size(); pixel += 4) {
        int worst = 0;
        for (std::size_t c = pixel; c < pixel + 4; ++c) {
            const int d = std::abs(static_cast<int>(drawn[c]) - static_cast<int>(reference[c]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 24) ++far;
    }
    const double mean = static_cast<double>(total) / static_cast<double>(drawn.size());
    EXPECT_LT(mean, 0.5) << "compare " << written << " with " << kReference;
    EXPECT_LT(far, kWidth * kHeight / 200) << "compare " << written << " with " << kReference;
}

}  // namespace
}  // namespace wd
