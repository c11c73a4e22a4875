/*
 * Cuts table text into lines and lines into fields, then reads single fields as numbers on
 * request. A row too short or a value that does not read ends in a TableError with the file, line
 * and column kept from the cutting. The field reads do not check their index, so RequireFields has
 * to pass before them.
 */
#include "game/data/TableLine.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "game/data/TableError.h"

namespace wd::game {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

/// Reads a whole decimal integer (optional sign, surrounding white space) into `out`.
bool ReadInteger(std::string_view text, std::int64_t& out) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus, so one plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The second test refuses text left over after the digits: "12x" stops at the x.
    return error == std::errc() && end == text.data() + text.size();
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

TableLine::TableLine(std::string file, int number, std::string_view text)
    : file_(std::move(file)), number_(number), text_(text) {
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        size_t stop = comma == std::string_view::npos ? text.size() : comma;
        // "a,,b" gives fields at columns 1, 3 and 4; an empty line still gives one empty field.
        fields_.push_back(
            Field{std::string(text.substr(start, stop - start)), static_cast<int>(start) + 1});
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

std::vector<TableLine> TableLine::SplitTable(const std::string& file, std::string_view text) {
    std::vector<TableLine> lines;
    size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        size_t stop = text.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) stop = text.size();
        lines.emplace_back(file, number++, text.substr(start, stop - start));
        // CR LF is one line end; taken as two it would add an empty line and shift the line
        // numbers after it.
        if (stop < text.size() && text[stop] == '\r' && stop + 1 < text.size() &&
            text[stop + 1] == '\n')
            ++stop;
        start = stop + 1;
    }
    return lines;
}

void TableLine::RequireFields(int count) const {
    if (fieldCount() < count) {
        // One past the last byte, where the missing field would have to start.
        const int column = static_cast<int>(text_.size()) + 1;
        throw TableError(file_, number_, column,
                         "the row has " + std::to_string(fieldCount()) + " fields, " +
                             std::to_string(count) + " are needed");
    }
}

int TableLine::Integer(int i, const char* what) const {
    const std::string& text = field(i).text;
    if (text.empty()) return 0;
    std::int64_t value = 0;
    if (!ReadInteger(text, value) || !FitsInt(value))
        Fail(i, std::string(what) + " \"" + text + "\" is not a whole number");
    return static_cast<int>(value);
}

int TableLine::ShortTime(int i, const char* what) const {
    const std::string& text = field(i).text;
    if (text.size() < 2) return 0;
    std::int64_t n = 0;
    if (!ReadInteger(std::string_view(text).substr(0, text.size() - 1), n))
        Fail(i, std::string(what) + " \"" + text + "\" is not a number followed by a unit");
    // The part before the unit is in n by now: "90m" gives 90 times 60, 5400 seconds.
    std::int64_t unit = 1;
    switch (text.back()) {
        case 'd':
            unit = 86400;
            break;
        case 'h':
            unit = 3600;
            break;
        case 'm':
            unit = 60;
            break;
        default:
            break;
    }
    // n is tested first so that the product stays well inside 64 bits. "24855d" is 2147472000
    // seconds and fits; "24856d" is 2147558400 and throws.
    if (!FitsInt(n) || !FitsInt(n * unit))
        Fail(i, std::string(what) + " \"" + text + "\" is too long a time");
    return static_cast<int>(n * unit);
}

void TableLine::Fail(int i, const std::string& message) const {
    throw TableError(file_, number_, field(i).column, message);
}

}  // namespace wd::game
