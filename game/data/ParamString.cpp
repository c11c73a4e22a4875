#include "game/data/ParamString.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/CSVCell.h"
#include "game/data/CSVData.h"

namespace wd::game {
namespace {

std::vector<std::string_view> Split(std::string_view text, char delimiter) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t stop = text.find(delimiter, start);
        fields.push_back(text.substr(
            start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos) return fields;
        start = stop + 1;
    }
}

/// Decimal numbers with "." as the point; the game never changes the C locale, so strtof
/// reads them the same everywhere. An empty field reads as 0.
bool ReadFloat(std::string_view text, float& out) {
    if (text.empty()) {
        out = 0;
        return true;
    }
    std::string copy(text);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

bool ReadInt(std::string_view text, int& out) {
    if (text.empty()) {
        out = 0;
        return true;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

/// Sizes and speeds that are 0, negative, NaN or infinite (also a number too large for a
/// float, which strtof reads as infinity) fall back to 1.
float PositiveOrOne(float v) { return std::isfinite(v) && v > 0 ? v : 1.0f; }

/// A size or speed that reads as a number the game could never have written (1e20 put the
/// walls and every creature at NaN) makes the record damaged.
bool Sane(float v) { return v >= ParamString::kLeastFactor && v <= ParamString::kMostFactor; }

/// Reads a size or speed field into `out`; false for a damaged one.
bool ReadFactor(std::string_view text, float& out) {
    float number = 0;
    if (!ReadFloat(text, number)) return false;
    out = PositiveOrOne(number);
    return Sane(out);
}

/// The fewest digits that read back as exactly `v` (0.5, 0.75, 1.2), so that a record saved and
/// read back is the same record and saving it again writes the same text. Nine digits always
/// read back for a float; seven do not (1e28 read back and wrote 9.999999e+27).
std::string FormatNumber(float v) {
    char buffer[32];
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buffer, nullptr) == v) break;
    }
    return buffer;
}

}  // namespace

void ParamString::CSV2Param(std::shared_ptr<const CSVCell> cell) {
    if (!cell) return;
    type = cell->type;
    index = cell->index;
    pattern = cell->pattern;
    csvCell = std::move(cell);
}

std::string ParamString::Param2String() const {
    if (!csvCell) return {};
    const std::string d(1, delimiter);
    return csvCell->id + d + FormatNumber(size) + d + FormatNumber(speed) + d +
           std::to_string(static_cast<int>(option)) + d + std::to_string(dummy1) + d +
           std::to_string(dummy2);
}

bool ParamString::String2Param(std::string_view data, const CSVData& csvData) {
    if (data.empty()) return true;
    const std::vector<std::string_view> fields = Split(data, delimiter);
    const auto* row = csvData.dataForDic.Find(std::string(fields[0]));
    if (!row) return false;
    // Read into a copy so that a damaged text leaves the record untouched.
    ParamString read = *this;
    read.CSV2Param(*row);
    if (fields.size() > 1 && !ReadFactor(fields[1], read.size)) return false;
    if (fields.size() > 2 && !ReadFactor(fields[2], read.speed)) return false;
    int optionNumber = 0;
    if (fields.size() > 3) {
        if (!ReadInt(fields[3], optionNumber) || optionNumber < 0 ||
            optionNumber >= static_cast<int>(OptionType::Max))
            return false;
        read.option = static_cast<OptionType>(optionNumber);
    }
    if (fields.size() > 4 && !ReadInt(fields[4], read.dummy1)) return false;
    if (fields.size() > 5 && !ReadInt(fields[5], read.dummy2)) return false;
    *this = read;
    return true;
}

void ParamString::ChangeSizeRandom(Random& random) {
    size = random.Range(0, 5) == 0 ? 0.75f : 0.5f;
    speed = random.Range(0, 5) == 0 ? 1.2f : 1.0f;
}

void ParamString::ChangeBigSize() {
    size = 1.0f;
    speed = 0.5f;
    option = OptionType::Big;
}

}  // namespace wd::game
