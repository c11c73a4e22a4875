/*
 * Turns UTF-8 into code points in one forward pass. The lead byte gives the sequence length,
 * continuation bytes are folded in six bits at a time, and the result is checked for range before
 * it is kept. A malformed sequence costs one U+FFFD, and decoding resumes at the first byte it did
 * not take.
 */
#include "engine/render/Utf8.h"

namespace wd {
namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out: they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The minimum for each length catches overlong forms: E0 80 80 gives 0, below 0x800.
bool IsValid(char32_t cp, int length) {
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // For length 3 the mask is 0x0F, so E2 82 AC starts from 2 and ends as 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && i + static_cast<std::size_t>(taken) < text.size() &&
               (static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]) & 0xC0) ==
                   0x80) {
            cp = (cp << 6) |
                 (static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]) & 0x3F);
            ++taken;
        }
        out.push_back(taken == length && IsValid(cp, length) ? cp : kReplacement);
        // The byte that broke a sequence is not skipped: E2 41 gives U+FFFD, then 'A'.
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

}  // namespace wd
