#pragma once
// The preference store's values held in memory: read from its file in one query and kept in
// step with every write the store makes, so that a read asks nothing of SQLite. A scene's
// first Setups read a few hundred keys (each catalogue row's progress, several times over),
// and every query is a read transaction with its file locks; the store uses this, nothing
// else should need it.
#include <string>
#include <unordered_map>

struct sqlite3_stmt;

namespace wd::preferences {

/// One value as the file holds it: its SQLite type and the forms a read takes from it.
struct StoredValue {
    enum class Type { Integer, Real, Text, Blob };
    Type type = Type::Blob;
    long long integer = 0;
    double real = 0;
    /// Its text as SQLite gives it (a number's decimal text); empty for a blob.
    std::string text;

    /// Column `column` of a row that SQLite is stepping over.
    static StoredValue FromColumn(sqlite3_stmt* row, int column);
    static StoredValue Int(int value);
    static StoredValue Text(std::string value);

    /// The 32-bit integer it reads as: an integer in range, a whole real number, or a text
    /// that spells one (decimal digits with an optional minus sign, nothing around them).
    bool AsInt(int& value) const;
};

using StoredValues = std::unordered_map<std::string, StoredValue>;

}  // namespace wd::preferences
