#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/PreferenceCopy.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wd {

class DebugLog;

/// The game's key-value preference store: integers and texts by key, in one SQLite
/// table `prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)` in `prefs.sqlite3` in
/// the save folder. Integers are stored as SQLite integers and texts as texts, so the
/// `sqlite3` tool can read and seed the file.
///
/// Every write is its own transaction, committed (WAL, synchronous=FULL) before the call
/// returns: a crash at any moment loses no write that returned. Writes that belong together
/// go through WriteTogether and are committed as one. Reads are answered from a copy of the
/// values in memory, read from the file in one query when first asked for and kept in step
/// with every write: a write reaches the file before the copy, and one that fails (or a group
/// that is rolled back, or a rescue) lets the copy go, to be read from the file again. The game
/// is the file's only writer while it runs: what another program writes into it meanwhile is
/// seen when the store is next opened.
///
/// Reading across types (values seeded by hand may not match what the game expects):
/// GetInt of a text gives the integer it spells (decimal digits with an optional minus
/// sign, nothing around them), of a real number its value when it is whole; GetString
/// of a number gives its decimal text. Anything else (a text that is not a number, an
/// integer outside 32 bits, a blob) reads as the default. Keys and values are always
/// bound as SQL parameters.
///
/// Failures never reach the game once the store is open: a write that fails is written
/// to the log and returns false; a read that fails gives the default (ReadInt tells the two
/// apart). Damage is never answered by starting empty: a file found damaged, at open or while
/// in use, is moved aside as `prefs.sqlite3.damaged-<UTC time>` (with its -wal and -shm) and
/// every entry that still reads is carried into a fresh store in its place; the log says how
/// many came through and what could not be read.
class PreferenceStore {
public:
    /// The store cannot be opened or created at all (a folder that cannot be written):
    /// a start-up error.
    class OpenError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The file name of the store in the save folder.
    static constexpr const char* kFileName = "prefs.sqlite3";

    /// Opens (or creates) `folder`/prefs.sqlite3. A file that is not an SQLite database,
    /// fails its integrity check (an index that disagrees with its table included) or holds a
    /// table of another shape is damaged and rescued as above. `log` must outlive the store.
    /// Throws OpenError only when no store can be made in the folder.
    static PreferenceStore Open(const std::filesystem::path& folder, DebugLog& log);

    /// A store in memory, for tests; failures are written to stderr.
    static PreferenceStore OpenInMemory();

    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    /// What a read found under a key.
    enum class Found { Absent, Value, Unreadable, Failed };
    struct IntRead {
        Found found;
        /// The integer when found is Value, else 0.
        int value;
    };
    /// The integer under `key`: Absent, a Value, a stored value that is no 32-bit integer
    /// (Unreadable), or a read that failed.
    IntRead ReadInt(const std::string& key) const;
    /// The integer under `key`, or `fallback` when absent or unreadable as an integer.
    int GetInt(const std::string& key, int fallback = 0) const;
    /// The text under `key`, or `fallback` when absent or a blob.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    /// Stores an integer under `key`; true once committed.
    bool SetInt(const std::string& key, int value);
    /// Stores a text under `key`; true once committed.
    bool SetString(const std::string& key, const std::string& value);

    /// Whether `key` holds a value.
    bool HasKey(const std::string& key) const;
    /// Removes `key` (nothing happens if it is absent); true once committed.
    bool DeleteKey(const std::string& key);
    /// Removes every key; true once committed.
    bool DeleteAll();

    /// Runs `writes` as one transaction: every write in it is committed at once when it
    /// returns, or none is when one of them failed (a crash in between keeps none either).
    /// Calls nest: the outermost one commits. True once committed. When no transaction can
    /// start, `writes` does not run and this counts as a failed write.
    bool WriteTogether(const std::function<void()>& writes);

    /// Writes that failed since the store opened (a full disk fails every one). The first
    /// failure of a run of them is logged in full, the rest are counted, and the first write
    /// that commits again says how many were lost.
    std::uint64_t failedWrites() const { return failedWrites_; }

    /// Writes a copy of the store as it is now beside it (`prefs.sqlite3.damaged-<UTC time>`)
    /// and logs `why` with the copy's name: for values the game finds damaged, before it
    /// repairs them. True once the copy is written.
    bool KeepCopyAside(const std::string& why);

    /// Every key, sorted by its UTF-8 bytes.
    std::vector<std::string> Keys() const;
    /// One "key=value" line per key, sorted by key, values as GetString reads them
    /// (what `--print-prefs` prints).
    std::vector<std::string> DumpLines() const;

private:
    struct Statements;
    enum class Cached { Set, Remove, RemoveAll, All };
    using Report = std::function<void(const std::string&)>;
    using Binder = std::function<void(sqlite3_stmt*)>;
    /// Sees one row; returns whether to read on.
    using RowReader = std::function<bool(sqlite3_stmt*)>;

    struct Closer {
        void operator()(sqlite3* db) const;
    };

    static constexpr const char* kInMemory = ":memory:";

    PreferenceStore(sqlite3* db, std::string name, Report report);
    /// A store in place of the damaged `file`, holding every entry that still read.
    static PreferenceStore Rescued(const std::filesystem::path& file, const std::string& reason,
                                   const Report& report);
    /// Runs a cached statement; damage found outside a WriteTogether group rescues the store
    /// and runs the statement once more. False, and logged, when it fails.
    bool Step(Cached which, const char* what, const Binder& bind, const RowReader& onRow) const;
    /// Replaces the connection by a rescued store; false for a store in memory.
    bool RescueInUse() const;
    /// The copy of the file's values, read now if it is not held; null when that read failed.
    const preferences::StoredValues* Values() const;
    /// The value under `key`, null when absent; `failed` when the values could not be read.
    const preferences::StoredValue* Find(const std::string& key, bool& failed) const;
    /// After a write: makes `change` to the copy when it was written, else lets the copy go.
    /// Returns `written`.
    bool Keep(bool written, const std::function<void(preferences::StoredValues&)>& change);
    /// One line made by `line` from each entry, in key order.
    std::vector<std::string> EachEntry(
        const std::function<std::string(const std::string&, const preferences::StoredValue&)>& line)
        const;
    void ReportError(const char* what) const;
    /// Counts a failed write; logs it only when it starts a run of failures.
    void WriteFailed(const char* what) const;
    /// Ends a run of failed writes, if one is going on.
    void WriteWorked() const;

    // Mutable: damage found by a read replaces the connection and its statements.
    // Declared first so that it closes after the statements are finalised.
    mutable std::unique_ptr<sqlite3, Closer> db_;
    std::string name_;
    Report report_;
    mutable std::unique_ptr<Statements> statements_;
    mutable std::unique_ptr<preferences::StoredValues> copy_;
    // Open WriteTogether calls, whether a write inside them failed and whether it found damage.
    int togetherDepth_ = 0;
    mutable bool togetherFailed_ = false;
    mutable bool damageInGroup_ = false;
    // Failed writes in all, and how many of them belong to the run of failures going on now.
    mutable std::uint64_t failedWrites_ = 0;
    mutable std::uint64_t failingRun_ = 0;
};

}  // namespace wd
