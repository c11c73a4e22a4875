/*
 * Decodes byte strings from a table and compares code points, so that malformed bytes give an
 * exact number of replacement characters and the text around them survives.
 */
#include <gtest/gtest.h>

#include "engine/render/Utf8.h"

namespace wd {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesTextAndReplacesMalformedBytes) {
    constexpr char32_t R = Utf8::kReplacement;
    // Some literals are split after a hex escape because the next letter is itself a hex digit:
    // "\x80b" would read as one escape.
    const Utf8Case cases[] = {
        {"ascii", "Neko", U"Neko"},
        {"kana and kanji", "ねこ猫ネコ", U"ねこ猫ネコ"},
        {"four bytes", "\xF0\x9F\x90\xB1", U"\U0001F431"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', R, U'b'}},
        {"truncated at end", "a\xE3\x81", {U'a', R}},
        {"truncated before ascii",
         "\xE3\x81"
         "a",
         {R, U'a'}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R}},
        {"surrogate", "\xED\xA0\x80", {R}},
        {"beyond unicode", "\xF4\x90\x80\x80", {R}},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace wd
