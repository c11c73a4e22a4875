#include "engine/platform/PreferenceStoreSalvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <system_error>

namespace wd::preferences {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* kWalSuffixes[] = {"-wal", "-shm"};
// SQLite numbers rows from 1 unless told otherwise, and nothing here tells it otherwise.
constexpr std::int64_t kBeforeFirstRowid = 0;
constexpr std::int64_t kHighestRowid = std::numeric_limits<std::int64_t>::max();

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw, &sqlite3_finalize);
}

// A text or blob column's bytes, as they are stored.
std::string ColumnBytes(sqlite3_stmt* row, int column, int type) {
    const void* data = type == SQLITE_TEXT
                           ? static_cast<const void*>(sqlite3_column_text(row, column))
                           : sqlite3_column_blob(row, column);
    const int size = sqlite3_column_bytes(row, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size))
                : std::string();
}

// Reads the table on from the row after `after` until the end or the first row that fails.
// Returns whether the end was reached; `after` is left at the last row read.
bool ReadOn(sqlite3* db, std::int64_t& after, Salvage& salvage) {
    // NOT INDEXED: the rows come from the table itself, so a damaged index loses nothing.
    const Statement rows = Prepare(
        db, "SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid > ?1 ORDER BY rowid");
    if (!rows) return false;
    sqlite3_bind_int64(rows.get(), 1, after);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        after = sqlite3_column_int64(rows.get(), 0);
        // Types are taken before any value is read: reading a value may convert it.
        const int keyType = sqlite3_column_type(rows.get(), 1);
        SalvagedEntry entry;
        entry.type = sqlite3_column_type(rows.get(), 2);
        if (keyType != SQLITE_TEXT || entry.type == SQLITE_NULL) {
            salvage.lost.push_back("rowid " + std::to_string(after) + " (no usable key or value)");
            continue;
        }
        entry.key = ColumnBytes(rows.get(), 1, SQLITE_TEXT);
        if (entry.type == SQLITE_INTEGER) entry.integer = sqlite3_column_int64(rows.get(), 2);
        if (entry.type == SQLITE_FLOAT) entry.real = sqlite3_column_double(rows.get(), 2);
        if (entry.type == SQLITE_TEXT || entry.type == SQLITE_BLOB)
            entry.bytes = ColumnBytes(rows.get(), 2, entry.type);
        salvage.entries.push_back(std::move(entry));
    }
    return step == SQLITE_DONE;
}

// Whether a search that starts at `from` gets past the damage.
bool Readable(sqlite3* db, std::int64_t from) {
    const Statement probe =
        Prepare(db, "SELECT rowid FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
    if (!probe) return false;
    sqlite3_bind_int64(probe.get(), 1, from);
    const int step = sqlite3_step(probe.get());
    return step == SQLITE_ROW || step == SQLITE_DONE;
}

// The lowest rowid above `after` from which the table reads again, or kHighestRowid when
// nothing beyond reads: leaps out of the damage, then narrows back.
std::int64_t PastTheDamage(sqlite3* db, std::int64_t after) {
    std::int64_t bad = after;
    std::int64_t good = kHighestRowid;
    for (int power = 0; power < 63; ++power) {
        const std::int64_t leap = std::int64_t{1} << power;
        if (after > kHighestRowid - leap) break;
        if (Readable(db, after + leap)) {
            good = after + leap;
            break;
        }
        bad = after + leap;
    }
    if (good == kHighestRowid) return kHighestRowid;
    // The gap between two rowids can exceed what a signed 64-bit number holds.
    const auto gap = [&] {
        return static_cast<std::uint64_t>(good) - static_cast<std::uint64_t>(bad);
    };
    while (gap() > 1) {
        const std::int64_t middle = bad + static_cast<std::int64_t>(gap() / 2);
        (Readable(db, middle) ? good : bad) = middle;
    }
    return good;
}

void Bind(sqlite3_stmt* statement, const SalvagedEntry& entry) {
    sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                      SQLITE_TRANSIENT);
    switch (entry.type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(statement, 2, entry.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(statement, 2, entry.real);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(statement, 2, entry.bytes.data(),
                              static_cast<int>(entry.bytes.size()), SQLITE_TRANSIENT);
            break;
        default:
            sqlite3_bind_text(statement, 2, entry.bytes.data(),
                              static_cast<int>(entry.bytes.size()), SQLITE_TRANSIENT);
            break;
    }
}

}  // namespace

std::string Salvage::Summary() const {
    std::string line = "salvaged " + std::to_string(entries.size()) + " entries";
    if (lost.empty()) return line + ", nothing unreadable";
    line += "; could not read";
    // A store broken all over would make this line as long as the store: name the first few.
    constexpr size_t kNamed = 8;
    for (size_t i = 0; i < lost.size() && i < kNamed; ++i) line += (i ? ", " : " ") + lost[i];
    if (lost.size() > kNamed) line += " and " + std::to_string(lost.size() - kNamed) + " more";
    return line;
}

Salvage ReadWhatStillReads(sqlite3* db) {
    Salvage salvage;
    if (!Prepare(db, "SELECT rowid, key, value FROM prefs NOT INDEXED")) {
        salvage.lost.push_back(std::string("the whole table (") + sqlite3_errmsg(db) + ")");
        return salvage;
    }
    std::int64_t after = kBeforeFirstRowid;
    // Rows at or below this are not tried again, so that every round gets further.
    std::int64_t tried = kBeforeFirstRowid;
    while (!ReadOn(db, after, salvage)) {
        const std::int64_t resume = PastTheDamage(db, std::max(after, tried));
        // The rows after the last one read, up to where the table reads again, are lost.
        const std::string first = "rowid " + std::to_string(after + 1);
        if (resume == kHighestRowid) {
            salvage.lost.push_back(first + " to the end");
            break;
        }
        salvage.lost.push_back(
            resume - 1 == after + 1 ? first : first + " to rowid " + std::to_string(resume - 1));
        tried = resume;
        after = resume - 1;
    }
    return salvage;
}

bool WriteEntries(sqlite3* db, const std::vector<SalvagedEntry>& entries, std::string& error) {
    const auto fail = [&] {
        error = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    const Statement insert = Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    if (!insert) return fail();
    for (const SalvagedEntry& entry : entries) {
        Bind(insert.get(), entry);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail();
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    return true;
}

bool ReplaceWithSalvage(const fs::path& file, const fs::path& aside,
                        const std::vector<SalvagedEntry>& entries, std::string& error) {
    const fs::path fresh = file.string() + ".salvage";
    std::error_code ignored;
    fs::remove(fresh, ignored);
    fs::remove(fresh.string() + "-journal", ignored);
    {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(fresh.c_str(), &raw,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> db(raw, &sqlite3_close_v2);
        if (opened != SQLITE_OK || sqlite3_exec(raw,
                                                "PRAGMA synchronous = FULL; CREATE TABLE prefs(key "
                                                "TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                                                nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = raw ? sqlite3_errmsg(raw) : "out of memory";
            return false;
        }
        if (!WriteEntries(raw, entries, error)) return false;
    }
    std::error_code moved;
    fs::rename(file, aside, moved);
    for (const char* suffix : kWalSuffixes) {
        const fs::path journal = file.string() + suffix;
        if (!moved && fs::exists(journal)) fs::rename(journal, aside.string() + suffix, moved);
    }
    if (!moved) fs::rename(fresh, file, moved);
    if (moved) {
        error = moved.message();
        fs::remove(fresh, ignored);
        return false;
    }
    return true;
}

}  // namespace wd::preferences
