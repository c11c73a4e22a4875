#pragma once
// UTF-8 to code points for text drawing. Malformed bytes become U+FFFD so that a bad
// message string shows a box instead of stopping the game.

#include <string>
#include <string_view>

namespace wd {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    /// Decodes UTF-8; overlong forms, surrogates, truncated and stray bytes decode to U+FFFD.
    static std::u32string Decode(std::string_view text);
};

}  // namespace wd
