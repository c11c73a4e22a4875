#include "engine/render/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>

namespace wd {
namespace {

struct Line {
    std::size_t begin;
    std::size_t end;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing marks, the long vowel mark and small kana never start a line.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kMarks =
        U"、。，．・：；？！ー…‥」』）］｝〕〉》】〙〗ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ,.!?;:)]}";
    return kMarks.find(c) != std::u32string_view::npos;
}

// Opening marks never end a line.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kMarks = U"「『（［｛〔〈《【〘〖([{";
    return kMarks.find(c) != std::u32string_view::npos;
}

bool CanBreakBefore(const std::u32string& text, std::size_t i) {
    const char32_t prev = text[i - 1];
    const char32_t cur = text[i];
    if (IsSpace(cur)) {
        return false;  // break after the spaces, never before them
    }
    if (IsSpace(prev)) {
        return true;
    }
    if (NoBreakBefore(cur) || NoBreakAfter(prev)) {
        return false;
    }
    return IsCjk(prev) || IsCjk(cur);
}

class Measurer {
public:
    Measurer(Font& font, const std::u32string& text, int size) : font_(font), text_(text), size_(size) {}

    // The pen advance from character i - 1's origin to the end of character i.
    float Step(std::size_t i, std::size_t lineBegin) const {
        const float kern = i > lineBegin ? font_.Kerning(text_[i - 1], text_[i], size_) : 0.0f;
        return kern + font_.GetGlyph(text_[i], size_).advance;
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

// Greedy wrapping of one paragraph (no newlines inside).
void WrapParagraph(const std::u32string& text, std::size_t begin, std::size_t end, float maxWidth,
                   const Measurer& measure, std::vector<Line>& lines) {
    std::size_t lineBegin = begin;
    std::size_t lastBreak = begin;
    float x = 0.0f;
    std::size_t i = begin;
    while (i < end) {
        if (i > lineBegin && CanBreakBefore(text, i)) {
            lastBreak = i;
        }
        const float step = measure.Step(i, lineBegin);
        if (maxWidth > 0.0f && i > lineBegin && !IsSpace(text[i]) && x + step > maxWidth + 0.01f) {
            const std::size_t cut = lastBreak > lineBegin ? lastBreak : i;
            lines.push_back({lineBegin, TrimSpaces(text, lineBegin, cut)});
            lineBegin = SkipSpaces(text, cut, end);
            lastBreak = lineBegin;
            i = lineBegin;
            x = 0.0f;
            continue;
        }
        x += step;
        ++i;
    }
    lines.push_back({lineBegin, TrimSpaces(text, lineBegin, end)});
}

float AlignOffset(TextLayout::HorizontalAlign align, float boxWidth, float lineWidth) {
    switch (align) {
        case TextLayout::HorizontalAlign::Center: return (boxWidth - lineWidth) * 0.5f;
        case TextLayout::HorizontalAlign::Right: return boxWidth - lineWidth;
        default: return 0.0f;
    }
}

float FirstBaseline(const TextLayout::Settings& s, const Font::LineMetrics& m, float blockHeight) {
    switch (s.vertical) {
        case TextLayout::VerticalAlign::Middle: return (s.height + blockHeight) * 0.5f - m.ascent;
        case TextLayout::VerticalAlign::Bottom: return blockHeight - m.ascent;
        default: return s.height - m.ascent;
    }
}

}  // namespace

TextLayout::Result TextLayout::Build(Font& font, std::string_view utf8, const Settings& settings) {
    const std::u32string text = Utf8::Decode(utf8);
    const Measurer measure(font, text, settings.fontSize);
    std::vector<Line> lines;
    std::size_t paragraph = 0;
    while (paragraph <= text.size()) {
        std::size_t stop = text.find(U'\n', paragraph);
        if (stop == std::u32string::npos) {
            stop = text.size();
        }
        WrapParagraph(text, paragraph, stop, settings.width, measure, lines);
        paragraph = stop + 1;
    }

    const Font::LineMetrics metrics = font.Metrics(settings.fontSize);
    const float lineHeight = (metrics.ascent - metrics.descent + metrics.lineGap) * settings.lineSpacing;
    const float blockHeight = metrics.ascent - metrics.descent + lineHeight * static_cast<float>(lines.size() - 1);
    Result result;
    float baseline = FirstBaseline(settings, metrics, blockHeight);
    for (const Line& line : lines) {
        const float width = measure.Width(line);
        result.size.x = std::max(result.size.x, width);
        float pen = AlignOffset(settings.horizontal, settings.width, width);
        LineInfo info{static_cast<int>(result.glyphs.size()), 0, width, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += i > line.begin ? font.Kerning(text[i - 1], text[i], settings.fontSize) : 0.0f;
            const Font::Glyph& g = font.GetGlyph(text[i], settings.fontSize);
            if (g.page >= 0) {
                const Vec2 origin{pen, baseline};
                result.glyphs.push_back({g.page, origin + g.offsetMin, origin + g.offsetMax, g.uvMin, g.uvMax});
            }
            pen += g.advance;
        }
        info.glyphCount = static_cast<int>(result.glyphs.size()) - info.firstGlyph;
        result.lines.push_back(info);
        baseline -= lineHeight;
    }
    result.size.y = blockHeight;
    return result;
}

}  // namespace wd
