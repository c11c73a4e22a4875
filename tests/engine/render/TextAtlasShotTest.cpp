// Text drawn through the glyph atlas must look as it did when every page kept a full copy on
// the CPU and was uploaded whole: the picture is compared with one drawn then. Small pages
// make the text spill over several of them; the second lines are laid out after the first
// were drawn, so their glyphs land on pages already on the GPU; they are drawn enlarged,
// shrunk and turned, so the filter reads the padding around every glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextSubmit.h"

namespace wd {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
const std::string kReference =
    std::string(WD_SOURCE_DIR) + "/tests/engine/render/data/text-atlas.png";

struct Line {
    const char* text;
    int pixelSize;
    Vec2 at;  ///< the layout's bottom-left, target pixels from the bottom-left
    float degrees;
    float scale;
};

/// Lays out and draws each line in one batch (which uploads what its pages wait for).
void DrawLines(SpriteBatch& batch, const Camera2D& camera, Font& font,
               const std::vector<Line>& lines) {
    batch.Begin(camera.ViewProjection());
    for (const Line& line : lines) {
        TextLayout::Settings s;
        s.fontSize = line.pixelSize;
        const TextLayout::Result layout = TextLayout::Build(font, line.text, s);
        SubmitText(batch, font, layout,
                   Affine2D::Compose(line.at, line.degrees, {line.scale, line.scale}),
                   Color{0.2f, 0.1f, 0.3f, 1}, {});
    }
    batch.End();
}

TEST(TextAtlasShot, LooksAsWhenEveryPageWasUploadedWhole) {
    test::Gl();
    const std::unique_ptr<Font> font = Font::Load(test::kFontPath, {64, 64});
    RenderTexture target(kWidth, kHeight);
    Camera2D camera;
    camera.SetScreenSize(kWidth, kHeight);
    camera.SetOrthographicSize(kHeight / 2.0f);  // one unit a pixel
    camera.SetPosition({kWidth / 2.0f, kHeight / 2.0f});
    SpriteBatch batch(test::Gl().shaders);
    target.Clear(Color{0.95f, 0.9f, 0.8f, 1});

    DrawLines(batch, camera, *font,
              {{"ねこをあつめよう", 26, {8, 196}, 0, 1}, {"Whisker Drift", 22, {8, 162}, 0, 1}});
    const int pagesDrawnFirst = font->PageCount();
    DrawLines(batch, camera, *font,
              {{"Whisker 猫 Drift", 22, {8, 132}, 0, 1.7f},
               {"kana カナ漢字", 24, {110, 60}, 14, 1.3f},
               {"shrunk small print", 20, {8, 24}, 0, 0.6f}});
    EXPECT_GT(font->PageCount(), pagesDrawnFirst) << "the later lines should open new pages";

    const std::vector<std::uint8_t> drawn = target.ReadPixels();
    const test::PictureAgainstReference sides =
        test::AgainstReference(drawn, kWidth, kHeight, "text-atlas.png", kReference);
    const std::vector<std::uint8_t>& reference = sides.reference;
    ASSERT_FALSE(reference.empty());
    // The same glyph texels through the same filter give the same pixels; a glyph missing,
    // a stale page or filtering that reads uninitialised texels around a glyph changes
    // whole strokes.
    int worst = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        worst = std::max(worst, std::abs(static_cast<int>(drawn[i]) - reference[i]));
    EXPECT_LE(worst, 2) << "compare " << sides.written << " with " << kReference;
}

}  // namespace
}  // namespace wd
