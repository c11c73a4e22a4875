#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
/// go through WriteTogether and are committed as one. Nothing is cached.
///
/// Reading across types (values seeded by hand may not match what the game expects):
/// GetInt of a text gives the integer it spells (decimal digits with an optional minus
/// sign, nothing around them), of a real number its value when it is whole; GetString
/// of a number gives its decimal text. Anything else (a text that is not a number, an
/// integer outside 32 bits, a blob) reads as the default. Keys and values are always
/// bound as SQL parameters.
///
/// Failures never reach the game once the store is open: a write that fails is written
/// to the log and returns false; a read that fails gives the default.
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
  /// fails its integrity check or holds a table of another shape is reported to `log`,
  /// moved aside as `prefs.sqlite3.damaged-<UTC time>` (with its -wal and -shm files)
  /// and replaced by a fresh store. `log` must outlive the store. Throws OpenError
  /// only when no store can be made in the folder.
  static PreferenceStore Open(const std::filesystem::path& folder, DebugLog& log);

  /// A store in memory, for tests; failures are written to stderr.
  static PreferenceStore OpenInMemory();

  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;
  ~PreferenceStore();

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
  /// Calls nest: the outermost one commits. True once committed.
  bool WriteTogether(const std::function<void()>& writes);

  /// Every key, sorted by its UTF-8 bytes.
  std::vector<std::string> Keys() const;
  /// One "key=value" line per key, sorted by key, values as GetString reads them
  /// (what `--print-prefs` prints).
  std::vector<std::string> DumpLines() const;

 private:
  struct Statements;
  using Report = std::function<void(const std::string&)>;

  struct Closer {
    void operator()(sqlite3* db) const;
  };

  PreferenceStore(sqlite3* db, std::string name, Report report);
  bool Run(sqlite3_stmt* statement, const char* what);
  bool Find(sqlite3_stmt* statement, const std::string& key, const char* what) const;
  void EachEntry(const std::function<void(sqlite3_stmt*)>& onEntry) const;
  void ReportError(const char* what) const;

  // Declared first so that it closes after the statements are finalised.
  std::unique_ptr<sqlite3, Closer> db_;
  std::string name_;
  Report report_;
  std::unique_ptr<Statements> statements_;
  // Open WriteTogether calls, and whether a write inside them failed.
  int togetherDepth_ = 0;
  bool togetherFailed_ = false;
};

}  // namespace wd
