#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace wd {
namespace {

struct Line {
    std::size_t begin;
    std::size_t end;
};

/// How welcome a line break is before a character.
enum class Break { None, Character, Phrase };

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
bool IsKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々';
}

// Closing marks, the long vowel mark and small kana never start a line.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！ー…‥」』）］｝〕〉》】〙〗ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"々ゝゞヽヾ,.!?;:)]}";
    return kMarks.find(c) != std::u32string_view::npos;
}

// Opening marks never end a line.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kMarks = U"「『（［｛〔〈《【〘〖([{";
    return kMarks.find(c) != std::u32string_view::npos;
}

// A Japanese phrase ends after its punctuation.
bool EndsPhrase(char32_t c) {
    static constexpr std::u32string_view kMarks = U"、。，．！？」』）］｝〕〉》】〙〗…";
    return kMarks.find(c) != std::u32string_view::npos;
}

Break BreakBefore(const std::u32string& text, std::size_t i) {
    const char32_t prev = text[i - 1];
    const char32_t cur = text[i];
    if (IsSpace(cur)) return Break::None;  // break after the spaces, never before them
    if (IsSpace(prev)) return Break::Phrase;
    if (NoBreakBefore(cur) || NoBreakAfter(prev)) return Break::None;
    if (!IsCjk(prev) && !IsCjk(cur)) return Break::None;
    // Kana that give way to kanji, katakana or an opening mark are a particle or an ending
    // handing over to the next word; kanji followed by kana are usually one word.
    if (EndsPhrase(prev) || IsCjk(prev) != IsCjk(cur)) return Break::Phrase;
    if (IsHiragana(prev) && (IsKanji(cur) || IsKatakana(cur) || NoBreakAfter(cur)))
        return Break::Phrase;
    return Break::Character;
}

class Measurer {
public:
    Measurer(Font& font, const std::u32string& text, int size)
        : font_(font), text_(text), size_(size) {}

    // The pen advance from character i - 1's origin to the end of character i.
    float Step(std::size_t i, std::size_t lineBegin) const {
        const float kern = i > lineBegin ? font_.Kerning(text_[i - 1], text_[i], size_) : 0.0f;
        return kern + font_.Advance(text_[i], size_);
    }

    float Width(const Line& line) const {
        float x = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            x += Step(i, line.begin);
        }
        return x;
    }

private:
    Font& font_;
    const std::u32string& text_;
    int size_;
};

std::size_t SkipSpaces(const std::u32string& text, std::size_t i, std::size_t end) {
    while (i < end && IsSpace(text[i])) {
        ++i;
    }
    return i;
}

std::size_t TrimSpaces(const std::u32string& text, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return end;
}

struct Wrapped {
    std::vector<Line> lines;
    bool cutWord = false;     ///< a line had no break at all and was cut where the width ran out
    bool wordBroken = false;  ///< a line ended at a character break
};

// Greedy wrapping of one paragraph (no newlines inside): each line takes as much as fits and
// ends at its last phrase break, or at its last character break where it holds no phrase break.
Wrapped WrapParagraph(const std::u32string& text, std::size_t begin, std::size_t end,
                      float maxWidth, const Measurer& measure) {
    Wrapped out;
    std::size_t lineBegin = begin;
    std::size_t lastPhrase = begin;
    std::size_t lastCharacter = begin;
    float x = 0.0f;
    std::size_t i = begin;
    while (i < end) {
        if (i > lineBegin) {
            const Break b = BreakBefore(text, i);
            if (b == Break::Phrase) lastPhrase = i;
            if (b != Break::None) lastCharacter = i;
        }
        const float step = measure.Step(i, lineBegin);
        if (maxWidth > 0.0f && i > lineBegin && !IsSpace(text[i]) && x + step > maxWidth + 0.01f) {
            std::size_t cut = lastPhrase > lineBegin ? lastPhrase : lastCharacter;
            out.wordBroken = out.wordBroken || lastPhrase <= lineBegin;
            if (cut <= lineBegin) {
                cut = i;
                out.cutWord = true;
            }
            out.lines.push_back({lineBegin, TrimSpaces(text, lineBegin, cut)});
            lineBegin = SkipSpaces(text, cut, end);
            lastPhrase = lastCharacter = lineBegin;
            i = lineBegin;
            x = 0.0f;
            continue;
        }
        x += step;
        ++i;
    }
    out.lines.push_back({lineBegin, TrimSpaces(text, lineBegin, end)});
    return out;
}

// The narrowest width that wraps the paragraph into as few lines as the full width does, so
// that its lines come out as even as they can.
Wrapped WrapBalanced(const std::u32string& text, std::size_t begin, std::size_t end, float maxWidth,
                     const Measurer& measure) {
    Wrapped best = WrapParagraph(text, begin, end, maxWidth, measure);
    if (best.lines.size() < 2 || best.cutWord) return best;
    float fits = maxWidth;
    float tooNarrow = maxWidth / static_cast<float>(best.lines.size()) * 0.5f;
    while (fits - tooNarrow > 1.0f) {
        const float middle = (fits + tooNarrow) * 0.5f;
        Wrapped trial = WrapParagraph(text, begin, end, middle, measure);
        if (trial.lines.size() <= best.lines.size() && !trial.cutWord) {
            fits = middle;
            best = std::move(trial);
        } else {
            tooNarrow = middle;
        }
    }
    return best;
}

float AlignOffset(TextLayout::HorizontalAlign align, float boxWidth, float lineWidth) {
    switch (align) {
        case TextLayout::HorizontalAlign::Center:
            return (boxWidth - lineWidth) * 0.5f;
        case TextLayout::HorizontalAlign::Right:
            return boxWidth - lineWidth;
        default:
            return 0.0f;
    }
}

float FirstBaseline(const TextLayout::Settings& s, const Font::LineMetrics& m, float blockHeight) {
    switch (s.vertical) {
        case TextLayout::VerticalAlign::Middle:
            return (s.height + blockHeight) * 0.5f - m.ascent;
        case TextLayout::VerticalAlign::Bottom:
            return blockHeight - m.ascent;
        default:
            return s.height - m.ascent;
    }
}

// Half a pixel of slack, so that exact fits do not count as overflow on rounding.
constexpr float kFitSlack = 0.5f;

}  // namespace

TextLayout::Result TextLayout::Build(Font& font, std::string_view utf8, const Settings& settings) {
    std::u32string text = Utf8::Decode(utf8);
    // A newline at the end starts no line of its own.
    while (!text.empty() && text.back() == U'\n') text.pop_back();
    const Measurer measure(font, text, settings.fontSize);
    std::vector<Line> lines;
    Result result;
    std::size_t paragraph = 0;
    while (paragraph <= text.size()) {
        std::size_t stop = text.find(U'\n', paragraph);
        if (stop == std::u32string::npos) {
            stop = text.size();
        }
        Wrapped wrapped = settings.balance && settings.width > 0.0f
                              ? WrapBalanced(text, paragraph, stop, settings.width, measure)
                              : WrapParagraph(text, paragraph, stop, settings.width, measure);
        result.overflow = result.overflow || wrapped.cutWord;
        result.wordBroken = result.wordBroken || wrapped.wordBroken;
        lines.insert(lines.end(), wrapped.lines.begin(), wrapped.lines.end());
        paragraph = stop + 1;
    }

    const Font::LineMetrics metrics = font.Metrics(settings.fontSize);
    const float lineHeight =
        (metrics.ascent - metrics.descent + metrics.lineGap) * settings.lineSpacing;
    const float blockHeight =
        metrics.ascent - metrics.descent + lineHeight * static_cast<float>(lines.size() - 1);
    float baseline = FirstBaseline(settings, metrics, blockHeight);
    for (const Line& line : lines) {
        const float width = measure.Width(line);
        result.size.x = std::max(result.size.x, width);
        float pen = AlignOffset(settings.horizontal, settings.width, width);
        LineInfo info{static_cast<int>(result.glyphs.size()), 0, width, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += i > line.begin ? font.Kerning(text[i - 1], text[i], settings.fontSize) : 0.0f;
            if (!settings.placeGlyphs) {
                pen += font.Advance(text[i], settings.fontSize);
                continue;
            }
            const Font::Glyph& g = font.GetGlyph(text[i], settings.fontSize);
            if (g.page >= 0) {
                const Vec2 origin{pen, baseline};
                result.glyphs.push_back(
                    {g.page, origin + g.offsetMin, origin + g.offsetMax, g.uvMin, g.uvMax});
            }
            pen += g.advance;
        }
        info.glyphCount = static_cast<int>(result.glyphs.size()) - info.firstGlyph;
        result.lines.push_back(info);
        baseline -= lineHeight;
    }
    result.size.y = blockHeight;
    if (settings.width > 0.0f && result.size.x > settings.width + kFitSlack) result.overflow = true;
    if (settings.height > 0.0f && blockHeight > settings.height + kFitSlack) result.overflow = true;
    return result;
}

}  // namespace wd
