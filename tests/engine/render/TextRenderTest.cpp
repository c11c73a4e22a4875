#include <gtest/gtest.h>

#include "RenderTestGl.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextSubmit.h"

namespace wd {
namespace {

TEST(TextRender, JapaneseAndEnglishDrawInk) {
    test::Gl();
    const std::unique_ptr<Font> font = Font::Load(test::kFontPath);
    struct Case {
        const char* text;
        const char32_t* mustHave;  // real outlines, not the missing-glyph box
    };
    const Case cases[] = {
        {"ひらがなカタカナ漢字", U"ひカ漢"},
        {"Whisker Drift", U"WkD"},
    };
    RenderTexture target(320, 64);
    Camera2D camera;
    camera.SetScreenSize(320, 64);
    camera.SetOrthographicSize(32.0f);  // one unit a pixel
    camera.SetPosition({160, 32});
    SpriteBatch batch(test::Gl().shaders);
    for (const Case& c : cases) {
        for (const char32_t* p = c.mustHave; *p != 0; ++p) {
            EXPECT_TRUE(font->HasGlyph(*p)) << c.text;
        }
        TextLayout::Settings s;
        s.fontSize = 28;
        s.width = 320;
        s.height = 64;
        s.vertical = TextLayout::VerticalAlign::Middle;
        const TextLayout::Result layout = TextLayout::Build(*font, c.text, s);
        target.Clear(Color::Clear());
        batch.Begin(camera.ViewProjection());
        SubmitText(batch, *font, layout, Affine2D{}, Color::White(), {});
        batch.End();
        EXPECT_EQ(batch.LastFrame().drawCalls, 1) << c.text;
        const test::Readback pixels(target);
        int ink = 0;
        int solid = 0;
        for (std::size_t i = 3; i < pixels.Rgba().size(); i += 4) {
            ink += pixels.Rgba()[i] > 0;
            solid += pixels.Rgba()[i] > 200;
        }
        // Ten glyphs of 28 px draw thousands of pixels, with solid stroke cores, not mush.
        EXPECT_GT(ink, 1500) << c.text;
        EXPECT_GT(solid, 400) << c.text;
    }
}

TEST(TextRender, AtlasGrowsNewPagesWhenFull) {
    test::Gl();
    // A tiny page fills after a few glyphs; the rest go to new pages and still draw.
    const std::unique_ptr<Font> font = Font::Load(test::kFontPath, {64, 64});
    TextLayout::Settings s;
    s.fontSize = 30;
    const TextLayout::Result layout = TextLayout::Build(*font, "猫犬兎狐鳥魚", s);
    ASSERT_EQ(layout.glyphs.size(), 6u);
    // Four 30 px glyphs fill a 64 px page.
    EXPECT_EQ(font->PageCount(), 2);
    EXPECT_EQ(layout.glyphs.front().page, 0);
    EXPECT_EQ(layout.glyphs.back().page, 1);
    for (const TextLayout::GlyphQuad& g : layout.glyphs) {
        EXPECT_EQ(font->PageTexture(g.page).Width(), 64);
    }
}

TEST(TextRender, PagesAreShortAndAGlyphTallerThanOneGetsAPageItsHeight) {
    test::Gl();
    // Wide short pages: the title's few words take a quarter of what a square page would.
    const std::unique_ptr<Font> font = Font::Load(test::kFontPath);
    TextLayout::Settings s;
    s.fontSize = 40;
    TextLayout::Build(*font, "Start", s);
    ASSERT_EQ(font->PageCount(), 1);
    EXPECT_EQ(font->PageTexture(0).Width(), 1024);
    EXPECT_EQ(font->PageTexture(0).Height(), 256);

    // On 200 x 40 pages a 30 px line fits; a 150 px glyph opens a page of its own height,
    // whole, and the next small glyph goes on after it, not back onto a short page.
    const std::unique_ptr<Font> narrow = Font::Load(test::kFontPath, {200, 40});
    s.fontSize = 30;
    const TextLayout::Result small = TextLayout::Build(*narrow, "ab", s);
    s.fontSize = 150;
    const TextLayout::Result large = TextLayout::Build(*narrow, "W", s);
    s.fontSize = 31;
    const TextLayout::Result after = TextLayout::Build(*narrow, "c", s);
    ASSERT_EQ(large.glyphs.size(), 1u);
    const TextLayout::GlyphQuad& tall = large.glyphs.front();
    const float height = tall.max.y - tall.min.y;
    EXPECT_GT(height, 100.0f);
    EXPECT_EQ(small.glyphs.front().page, 0);
    EXPECT_EQ(tall.page, 1);
    EXPECT_EQ(after.glyphs.front().page, 1);
    EXPECT_EQ(narrow->PageTexture(0).Height(), 40);
    EXPECT_EQ(narrow->PageTexture(1).Height(), static_cast<int>(height) + 2);
    // Its texture coordinates span exactly its texels on that page.
    EXPECT_FLOAT_EQ((tall.uvMin.y - tall.uvMax.y) * narrow->PageTexture(1).Height(), height);
}

}  // namespace
}  // namespace wd
