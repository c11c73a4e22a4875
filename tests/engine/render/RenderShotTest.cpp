// Draws a small scene of every kind of thing the batcher draws and saves it as
// /tmp/wd-render-test.png for a person to look at; the checks keep it honest.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextSubmit.h"

namespace wd {
namespace {

using Painter = std::function<void(float u, float v, std::uint8_t* rgba)>;

// Runs the painter once per texel and builds a square texture from the RGBA bytes it wrote.
// Painters must set all four bytes; a texel they skip stays transparent black.
std::shared_ptr<Texture> Paint(int size, const Painter& paint,
                               Texture::Wrap wrap = Texture::Wrap::Clamp) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at the texel's centre and turns v over, since row 0 is the top of the
            // picture while painters count v upward. With size 64, row 0 gets v = 0.992 and row 63
            // gets 0.008.
            paint((x + 0.5f) / size, 1.0f - (y + 0.5f) / size,
                  &px[(static_cast<std::size_t>(y) * size + x) * 4]);
        }
    }
    return Texture::FromPixels(size, size, px.data(), wrap);
}

// A disc for the body plus two ears that narrow as v rises: at v = 0.75 each ear reaches 0.1 to
// either side of its middle, at 0.95 nothing.
bool InCat(float u, float v) {
    const auto in = [&](float cx, float cy, float r) {
        return (u - cx) * (u - cx) + (v - cy) * (v - cy) < r * r;
    };
    const bool ear =
        v > 0.6f && v < 0.95f &&
        (std::fabs(u - 0.3f) < (0.95f - v) * 0.5f || std::fabs(u - 0.7f) < (0.95f - v) * 0.5f);
    return in(0.5f, 0.45f, 0.33f) || ear;
}

// A disc of radius about 0.17 that lies wholly inside the body's, so the face never touches the
// cat's outline.
bool InFace(float u, float v) { return (u - 0.5f) * (u - 0.5f) + (v - 0.4f) * (v - 0.4f) < 0.03f; }

void Set(std::uint8_t* p, int r, int g, int b, int a) {
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(g);
    p[2] = static_cast<std::uint8_t>(b);
    p[3] = static_cast<std::uint8_t>(a);
}

// Falls back to painted stripes when the picture isn't in the source tree, so the scene can be
// drawn either way.
std::shared_ptr<Texture> Pattern() {
    const std::string real = std::string(WD_SOURCE_DIR) + "/assets/art/patterns/calico.png";
    if (std::filesystem::exists(real)) {
        return Texture::Load(real, Texture::Wrap::Repeat);
    }
    return Paint(
        64,
        [](float u, float v, std::uint8_t* p) {
            // Diagonal stripes with a period of 0.5. Two periods fit the tile exactly, so the
            // stripes meet across its edges when it repeats.
            const bool stripe = std::fmod(u + v, 0.5f) < 0.2f;
            stripe ? Set(p, 200, 110, 40, 255) : Set(p, 250, 200, 120, 255);
        },
        Texture::Wrap::Repeat);
}

TEST(RenderShot, SceneOfSpritesCreaturesAndText) {
    test::Gl();
    RenderTexture target(540, 960);
    Camera2D camera;
    camera.SetScreenSize(540, 960);
    // Half the height seen: the view is 10 units tall and 5.625 wide, so a unit is 96 pixels.
    camera.SetOrthographicSize(5.0f);
    SpriteBatch batch(test::Gl().shaders);

    // The cat sheet: white body with a dark face, fur everywhere but the face.
    const auto cat = Paint(128, [](float u, float v, std::uint8_t* p) {
        InCat(u, v) ? (InFace(u, v) ? Set(p, 90, 60, 60, 255) : Set(p, 255, 255, 255, 255))
                    : Set(p, 0, 0, 0, 0);
    });
    // Uses the same shape tests as the sheet, so the mask lines up with it texel for texel. The
    // alpha tells fur (255) from face and background (0).
    const auto fur = Paint(128, [](float u, float v, std::uint8_t* p) {
        Set(p, 255, 255, 255, InCat(u, v) && !InFace(u, v) ? 255 : 0);
    });
    const auto balloon = Paint(64, [](float u, float v, std::uint8_t* p) {
        const float d = (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f);
        d < 0.2f ? Set(p, 255, 255, 255, 255) : Set(p, 0, 0, 0, 0);
    });
    const Sprite catSprite(cat, {0, 0, 128, 128}, {0.5f, 0.0f}, 64.0f, fur);
    const Sprite balloonSprite(balloon, {0, 0, 64, 64}, {0.5f, 0.5f}, 64.0f);
    // 4 texels at 0.4 per unit make a square of 10 units, enough to cover the view.
    const Sprite sky(test::Solid(test::kWhite), {0, 0, 4, 4}, {0.5f, 0.5f}, 0.4f);

    Material plain = test::Gl().shaders.CreatureMaterial();
    Material patterned = plain;
    patterned.SetTexture("_PatternTex", Pattern());
    // Copied after the pattern was set, so this cat has both the pattern and its own _Dir.
    Material turned = patterned;
    turned.SetFloat("_Dir", 0.8f);

    const std::unique_ptr<Font> font = Font::Load(test::kFontPath);
    TextLayout::Settings title;
    title.fontSize = 44;
    title.width = 500;
    title.height = 200;
    title.horizontal = TextLayout::HorizontalAlign::Center;
    const TextLayout::Result ja =
        TextLayout::Build(*font, "ねこをあつめよう！カタカナと漢字もきれいに折り返します。", title);
    title.fontSize = 36;
    const TextLayout::Result en =
        TextLayout::Build(*font, "Whisker Drift: catch every cat, wrap at spaces.", title);
    const float pixel = 10.0f / 960.0f;  // world units per screen pixel
    // Places the 500 x 200 layout box by its top edge, centred across: the origin goes 250 pixels
    // left and 200 pixels below the top, so 1.6 gives about (-2.6, -0.48).
    const auto textAt = [&](float top) {
        return Affine2D::Compose({-250 * pixel, top - 200 * pixel}, 0, {pixel, pixel});
    };

    target.Clear(Color{0, 0, 0, 1});
    // The whole scene goes into one Begin and End, so the draw calls counted below are for all of
    // it.
    batch.Begin(camera.ViewProjection());
    batch.SubmitSprite(sky, Affine2D::Compose({0, 0}, 0, {1, 1}), Color{0.75f, 0.88f, 1.0f, 1.0f},
                       false, false, nullptr, {0, 0, 0});
    const Color balloonColors[] = {{1, 0.3f, 0.35f, 1}, {1, 0.8f, 0.2f, 1}, {0.4f, 0.7f, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        batch.SubmitSprite(balloonSprite,
                           Affine2D::Compose({-1.6f + 1.6f * i, 3.2f}, 0, {1, 1.15f}),
                           balloonColors[i], false, false, nullptr, {1, i, 0});
    }
    batch.SubmitSprite(catSprite, Affine2D::Compose({-1.6f, -3.5f}, 0, {1, 1}), Color::White(),
                       false, false, &plain, {2, 0, 0});
    batch.SubmitSprite(catSprite, Affine2D::Compose({0.0f, -3.5f}, 0, {1, 1}), Color::White(),
                       false, false, &patterned, {2, 0, 0});
    batch.SubmitSprite(catSprite, Affine2D::Compose({1.6f, -3.5f}, 15, {1, 1}), Color::White(),
                       true, false, &turned, {2, 0, 0});
    SubmitText(batch, *font, ja, textAt(1.6f), Color{0.15f, 0.15f, 0.3f, 1}, {3, 0, 0});
    SubmitText(batch, *font, en, textAt(-0.4f), Color{0.5f, 0.1f, 0.2f, 1}, {3, 0, 0});
    batch.End();
    // sky + balloons, the three cats (their patterns and turns ride on their vertices), one glyph
    // page.
    EXPECT_EQ(batch.LastFrame().drawCalls, 4);

    const std::vector<std::uint8_t> rgba = target.ReadPixels();
    const std::string path = "/tmp/wd-render-test.png";
    ASSERT_TRUE(Screenshot::WritePng(path, 540, 960, rgba));
    int w = 0;
    int h = 0;
    int n = 0;
    // Asks for four channels, so the bytes compare one to one with what was read from the target.
    stbi_uc* saved = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_TRUE(std::equal(rgba.begin(), rgba.end(), saved));
    stbi_image_free(saved);
    // The top rows are sky (PNG rows run top-down), the plain cat's body is white, the
    // patterned cat's is not.
    EXPECT_EQ(rgba[0], 191);
    // Both points are 0.6 right of the cat's middle and 0.9 above its feet. On the sheet, 2 units
    // across, that is u = 0.8, v = 0.45: inside the body, clear of the face.
    const Vec2 plainBody = camera.WorldToScreen({-1.6f + 0.6f, -3.5f + 0.9f});
    const Vec2 patternBody = camera.WorldToScreen({0.6f, -3.5f + 0.9f});
    // Screen y counts up from the bottom and rows count down from the top, hence 959 - y.
    const auto at = [&](Vec2 p) {
        return &rgba[(static_cast<std::size_t>(959 - static_cast<int>(p.y)) * 540 +
                      static_cast<int>(p.x)) *
                     4];
    };
    EXPECT_EQ(at(plainBody)[0], 255);
    EXPECT_EQ(at(plainBody)[2], 255);
    // Blue tells the pattern from white: the painted stripes have 40 or 120, while their red, up
    // to 250, would hardly differ.
    EXPECT_LT(at(patternBody)[2], 200);
}

}  // namespace
}  // namespace wd
