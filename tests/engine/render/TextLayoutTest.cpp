// Layout needs only the font file: glyphs go to the atlas's CPU pages, no GL.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestGl.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace wd {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font_ = Font::Load(test::kFontPath).release(); }
    static void TearDownTestSuite() { delete font_; }

    static std::vector<int> GlyphsPerLine(const TextLayout::Result& r) {
        std::vector<int> counts;
        for (const TextLayout::LineInfo& line : r.lines) {
            counts.push_back(line.glyphCount);
        }
        return counts;
    }
    float Advance(char32_t c) { return font_->GetGlyph(c, kSize).advance; }

    static constexpr int kSize = 32;
    static Font* font_;
};

Font* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, WrapsEnglishAtSpacesAndJapaneseAnywhere) {
    struct Case {
        const char* text;
        float widthInChars;  // box width in advances of the text's first character; 0 = no wrap
        std::vector<int> glyphsPerLine;
    };
    const Case cases[] = {
        // "aaa bbb" with room for five letters: the break falls at the space.
        {"aaa bbb", 5.0f, {3, 3}},
        {"aaa bbb", 0.0f, {6}},
        // A word longer than the box still breaks rather than overflowing forever.
        {"aaaaaaaaaa", 3.0f, {3, 3, 3, 1}},
        // Kana break between any two characters...
        {"ねこがすきです", 3.0f, {3, 3, 1}},
        // ...but "。" never starts a line, so "う" moves down with it, and the line after
        // ends at the phrase break behind "。" rather than filling up.
        {"あいう。えお", 3.0f, {2, 2, 2}},
        // and an opening bracket never ends one.
        {"あい「う」", 3.0f, {2, 3}},
        {"ねこ\nいぬ", 0.0f, {2, 2}},
        {"ねこ\n\nいぬ", 0.0f, {2, 0, 2}},
        {"ねこ\n", 0.0f, {2}},
    };
    for (const Case& c : cases) {
        TextLayout::Settings s;
        s.fontSize = kSize;
        // Half a pixel of slack so exact fits do not hang on rounding.
        const char32_t unit = Utf8::Decode(c.text)[0];
        s.width = c.widthInChars == 0.0f ? 0.0f : c.widthInChars * Advance(unit) + 0.5f;
        EXPECT_EQ(GlyphsPerLine(TextLayout::Build(*font_, c.text, s)), c.glyphsPerLine) << c.text;
    }
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenPhrasesNotInsideWords) {
    // Room for ten characters: filling the line would leave "使ってみま / しょう。".
    TextLayout::Settings s;
    s.fontSize = kSize;
    s.width = 10 * Advance(U'ず') + 0.5f;
    EXPECT_EQ(GlyphsPerLine(TextLayout::Build(*font_, "ずかんで使ってみましょう。", s)),
              (std::vector<int>{4, 9}));
    // After punctuation, and where kana hand over to katakana.
    s.width = 8 * Advance(U'ず') + 0.5f;
    EXPECT_EQ(GlyphsPerLine(TextLayout::Build(*font_, "見つけたら、カギをつかう", s)),
              (std::vector<int>{6, 6}));
}

TEST_F(TextLayoutTest, BalancedWrappingLeavesNoLoneWordOnTheLastLine) {
    const char* text = "Touch one to stop it; let go to pop it.";
    TextLayout::Settings s;
    s.fontSize = kSize;
    s.balance = false;
    s.width = TextLayout::Build(*font_, "Touch one to stop it; let go to pop", s).size.x + 2.0f;
    const TextLayout::Result greedy = TextLayout::Build(*font_, text, s);
    ASSERT_EQ(GlyphsPerLine(greedy),
              (std::vector<int>{27, 3}));  // "it." alone: the fault balancing mends
    s.balance = true;
    const TextLayout::Result balanced = TextLayout::Build(*font_, text, s);
    ASSERT_EQ(balanced.lines.size(), 2u);
    EXPECT_LT(std::abs(balanced.lines[0].width - balanced.lines[1].width), 0.25f * s.width);
    EXPECT_FALSE(balanced.overflow);
}

TEST_F(TextLayoutTest, ReportsTextThatDoesNotFitItsBox) {
    struct Case {
        const char* text;
        float widthInChars;
        float heightInLines;  // 0: no height
        bool overflow;
    };
    const Case cases[] = {
        {"aaa bbb", 5.0f, 0.0f, false},
        {"aaaaaaaaaa", 3.0f, 0.0f, true},       // a word cut for want of width
        {"ねこがすきです", 3.0f, 0.0f, false},  // kana may break anywhere: no overflow
        {"aaa bbb ccc", 4.0f, 2.0f, true},      // three lines in a box for two
        {"aaa bbb", 4.0f, 2.0f, false},
    };
    const Font::LineMetrics m = font_->Metrics(kSize);
    for (const Case& c : cases) {
        TextLayout::Settings s;
        s.fontSize = kSize;
        s.width = c.widthInChars * Advance(Utf8::Decode(c.text)[0]) + 0.5f;
        s.height =
            c.heightInLines == 0.0f ? 0.0f : c.heightInLines * (m.ascent - m.descent + m.lineGap);
        EXPECT_EQ(TextLayout::Build(*font_, c.text, s).overflow, c.overflow) << c.text;
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextLayout::Settings s;
    s.fontSize = kSize;
    s.width = 400.0f;
    s.height = 200.0f;
    const Font::LineMetrics m = font_->Metrics(kSize);
    struct Case {
        TextLayout::HorizontalAlign h;
        TextLayout::VerticalAlign v;
        float leftGap;  // box left to line start, as a fraction of the free width
        float baselineY;
    };
    const float single = m.ascent - m.descent;
    const Case cases[] = {
        {TextLayout::HorizontalAlign::Left, TextLayout::VerticalAlign::Top, 0.0f,
         200.0f - m.ascent},
        {TextLayout::HorizontalAlign::Center, TextLayout::VerticalAlign::Middle, 0.5f,
         (200.0f + single) * 0.5f - m.ascent},
        {TextLayout::HorizontalAlign::Right, TextLayout::VerticalAlign::Bottom, 1.0f, -m.descent},
    };
    for (const Case& c : cases) {
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextLayout::Result r = TextLayout::Build(*font_, "Hello", s);
        ASSERT_EQ(r.lines.size(), 1u);
        const float freeWidth = 400.0f - r.lines[0].width;
        const Font::Glyph& h = font_->GetGlyph(U'H', kSize);
        EXPECT_NEAR(r.glyphs[0].min.x - h.offsetMin.x, c.leftGap * freeWidth, 0.01f);
        EXPECT_NEAR(r.lines[0].baseline, c.baselineY, 0.01f);
        // The ink stays inside the box vertically.
        for (const TextLayout::GlyphQuad& g : r.glyphs) {
            EXPECT_GE(g.min.y, -0.5f);
            EXPECT_LE(g.max.y, 200.5f);
        }
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheGapBetweenBaselines) {
    TextLayout::Settings s;
    s.fontSize = kSize;
    const TextLayout::Result normal = TextLayout::Build(*font_, "A\nB", s);
    s.lineSpacing = 2.0f;
    const TextLayout::Result doubled = TextLayout::Build(*font_, "A\nB", s);
    const float gap = normal.lines[0].baseline - normal.lines[1].baseline;
    EXPECT_GT(gap, static_cast<float>(kSize));
    EXPECT_NEAR(doubled.lines[0].baseline - doubled.lines[1].baseline, 2.0f * gap, 0.01f);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
    TextLayout::Settings s;
    s.fontSize = kSize;
    const float kern = font_->Kerning(U'A', U'V', kSize);
    ASSERT_LT(kern, 0.0f);  // M+ kerns AV through its GPOS table
    const TextLayout::Result r = TextLayout::Build(*font_, "AV", s);
    EXPECT_NEAR(r.lines[0].width, Advance(U'A') + Advance(U'V') + kern, 0.01f);
    const float penV = r.glyphs[1].min.x - font_->GetGlyph(U'V', kSize).offsetMin.x;
    EXPECT_NEAR(penV, Advance(U'A') + kern, 0.01f);
}

}  // namespace
}  // namespace wd
