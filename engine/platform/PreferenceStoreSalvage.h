#pragma once
// Rescuing a damaged preference file: every entry that still reads is copied out, whatever
// pages around it are broken, and written into a fresh file. The preference store uses this
// when it finds damage, at open or later; nothing else should need it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace wd::preferences {

/// One entry as it was stored: its SQLite type and value, unchanged.
struct SalvagedEntry {
    std::string key;
    int type = 0;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
};

struct Salvage {
    std::vector<SalvagedEntry> entries;
    /// Stretches of rows that could not be read, as "rowid a-b" texts, and entries whose key or
    /// value was unusable.
    std::vector<std::string> lost;
    /// One line for the log: how many entries came through and what could not be read.
    std::string Summary() const;
};

/// Reads every entry of `db`'s prefs table that still reads, straight from the table (its
/// index may be what is damaged), stepping over rows that fail.
Salvage ReadWhatStillReads(sqlite3* db);

/// Writes `entries` into `db`'s prefs table in one transaction; false (with `error`) when
/// that fails.
bool WriteEntries(sqlite3* db, const std::vector<SalvagedEntry>& entries, std::string& error);

/// Moves the damaged `file` aside as `aside` (with its -wal and -shm) and puts a fresh file
/// holding `entries` in its place. The fresh file is complete before it takes the name, so a
/// crash leaves either the damaged file or the rescued one. False (with `error`) when that
/// fails; the damaged file then stays where it was.
bool ReplaceWithSalvage(const std::filesystem::path& file, const std::filesystem::path& aside,
                        const std::vector<SalvagedEntry>& entries, std::string& error);

}  // namespace wd::preferences
