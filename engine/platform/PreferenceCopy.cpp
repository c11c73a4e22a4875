/*
 * Converts SQLite column values to the in-memory form that reads are answered from. FromColumn
 * fills a value from a row, Int and Text build the same form for a value given directly, and AsInt
 * decides which of them read as a 32-bit integer.
 */
#include "engine/platform/PreferenceCopy.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace wd::preferences {

namespace {

// Both int limits are exact as doubles and NaN fails the comparisons, so a true result makes the
// cast to int well defined.
bool InIntRange(double stored) {
    return stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max();
}

// For "12x" the parse stops early and this returns false with value already set to 12, so value
// counts only on true.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

StoredValue StoredValue::FromColumn(sqlite3_stmt* row, int column) {
    StoredValue value;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            value.type = Type::Integer;
            value.integer = sqlite3_column_int64(row, column);
            break;
        case SQLITE_FLOAT:
            value.type = Type::Real;
            value.real = sqlite3_column_double(row, column);
            break;
        case SQLITE_TEXT:
            value.type = Type::Text;
            break;
        default:
            return value;  // a blob: no read gives anything of it
    }
    // Read after the type and number, since asking for text can convert the column in place; the
    // byte count follows, as it measures that text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text) value.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
    return value;
}

StoredValue StoredValue::Int(int stored) {
    StoredValue value;
    value.type = Type::Integer;
    value.integer = stored;
    value.text = std::to_string(stored);
    return value;
}

StoredValue StoredValue::Text(std::string stored) {
    StoredValue value;
    value.type = Type::Text;
    value.text = std::move(stored);
    return value;
}

bool StoredValue::AsInt(int& value) const {
    switch (type) {
        case Type::Integer:
            if (!InIntRange(static_cast<double>(integer))) return false;
            value = static_cast<int>(integer);
            return true;
        case Type::Real:
            // 3.0 passes, 3.5 does not.
            if (std::trunc(real) != real || !InIntRange(real)) return false;
            value = static_cast<int>(real);
            return true;
        case Type::Text:
            return ParseInt(text, value);
        case Type::Blob:
            break;
    }
    return false;
}

}  // namespace wd::preferences
