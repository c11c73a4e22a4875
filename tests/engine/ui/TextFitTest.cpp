// A label that does not fit its rect shrinks to fit, no further than its floor, and says when
// even the floor does not fit. Layout needs only the font file, no GL.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestGl.h"
#include "tests/engine/ui/UiFixture.h"

namespace wd {
namespace {

class TextFit : public test::UiFixture {
protected:
    Text& Label(const char* text, Vec2 size, bool wrap) {
        Text& t = AddRect("Label", canvas->object(), {0, 0}, size).object().AddComponent<Text>();
        t.SetText(text);
        t.SetFontSize(40);
        t.SetWrap(wrap);
        return t;
    }
    std::unique_ptr<Font> font = Font::Load(test::kFontPath);
};

TEST_F(TextFit, ShrinksToFitWithinItsFloor) {
    struct Case {
        const char* what;
        const char* text;
        Vec2 size;  // canvas units; one unit a pixel here
        bool wrap;
        bool shrinks;
        bool overflows;
    };
    const Case cases[] = {
        {"fits as it is", "Play", {400, 60}, false, false, false},
        {"a button label wider than its pill", "あそびはじめる", {220, 60}, false, true, false},
        {"a word wider than a wrapping box", "ありがとう！", {200, 120}, true, true, false},
        {"more lines than the box holds",
         "Touch a balloon and let go to pop it.",
         {300, 100},
         true,
         true,
         false},
        {"a long kana line breaks where it must",
         "いまいるねこたちはいなくなります。",
         {300, 200},
         true,
         false,
         false},
        {"not even the floor fits", "Collection and keys", {60, 60}, false, true, true},
    };
    for (const Case& c : cases) {
        Text& t = Label(c.text, c.size, c.wrap);
        const auto fresh = Font::Load(test::kFontPath);
        const TextLayout::Result& layout = t.Layout(*fresh, 1.0f);
        // The sizes tried on the way are measured, not rasterised: the atlas holds the text's
        // glyphs at the one size shown.
        const std::u32string codePoints = Utf8::Decode(c.text);
        EXPECT_EQ(fresh->GlyphCount(),
                  std::set<char32_t>(codePoints.begin(), codePoints.end()).size())
            << c.what;
        EXPECT_EQ(t.shownScale() < 1.0f, c.shrinks) << c.what;
        EXPECT_EQ(t.overflowed(), c.overflows) << c.what;
        EXPECT_GE(t.shownScale(), t.fitFloor() - 0.02f) << c.what;
        if (!c.overflows) {
            EXPECT_LE(layout.size.y, c.size.y + 0.5f) << c.what;
            EXPECT_LE(layout.size.x, c.size.x + 0.5f) << c.what;
        }
    }
}

TEST_F(TextFit, AFloorOfOneNeverShrinks) {
    Text& t = Label("あそびはじめる", {220, 60}, false);
    t.SetFitFloor(1.0f);
    t.Layout(*font, 1.0f);
    EXPECT_EQ(t.shownScale(), 1.0f);
    EXPECT_TRUE(t.overflowed());
}

}  // namespace
}  // namespace wd
