#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <system_error>

#include "engine/platform/DebugLog.h"

namespace wd {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kWalSuffixes[] = {"-wal", "-shm"};

// Why an existing store could not be used, raised only while opening. A damaged file is
// moved aside and replaced; any other problem means no store can be made here at all.
struct OpenProblem {
  bool damaged;
  std::string reason;
};

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenProblem ProblemFrom(sqlite3* db, int code) {
  std::string reason = sqlite3_errmsg(db);
  if (const int systemError = sqlite3_system_errno(db); systemError != 0 && !IsDamage(code)) {
    reason += std::string(" (") + std::strerror(systemError) + ")";
  }
  return OpenProblem{IsDamage(code), reason};
}

// Runs `sql` and hands each row to `onRow`; raises OpenProblem on any failure.
template <typename OnRow>
void Query(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const Statement statement(raw, &sqlite3_finalize);
  if (prepared != SQLITE_OK) {
    throw ProblemFrom(db, prepared);
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    onRow(raw);
  }
  if (step != SQLITE_DONE) {
    throw ProblemFrom(db, step);
  }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

void CheckIntegrity(sqlite3* db) {
  std::string result;
  Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    result += (result.empty() ? "" : "; ") + ColumnText(row, 0);
  });
  if (result != "ok") {
    throw OpenProblem{true, "integrity check failed: " + result};
  }
}

// Accepts a file without tables (a fresh one) or one whose only business is our table
// in exactly our shape: a declared type on `value` would convert integers to texts.
void CheckShape(sqlite3* db) {
  int otherTables = 0;
  Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'prefs'",
        [&](sqlite3_stmt*) { ++otherTables; });
  std::string columns;
  Query(db, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('prefs')",
        [&](sqlite3_stmt* row) {
          const std::string type = ColumnText(row, 1);
          columns += (columns.empty() ? "" : ", ") + ColumnText(row, 0) + (type.empty() ? "" : " ") + type +
                     (sqlite3_column_int(row, 2) ? " NOTNULL" : "") +
                     (sqlite3_column_int(row, 3) ? " PK" : "");
        });
  if (columns.empty() && otherTables > 0) {
    throw OpenProblem{true, "holds other tables but no prefs table"};
  }
  const std::string expected = "key TEXT NOTNULL PK, value NOTNULL";
  if (!columns.empty() && columns != expected) {
    throw OpenProblem{true, "table prefs has columns (" + columns + ") instead of (" + expected + ")"};
  }
}

void Exec(sqlite3* db, const char* sql) {
  Query(db, sql, [](sqlite3_stmt*) {});
}

void UseWriteThroughJournal(sqlite3* db) {
  std::string mode;
  Query(db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
  if (mode != "wal") {
    throw OpenProblem{false, "cannot switch to WAL journal (got '" + mode + "')"};
  }
  Exec(db, "PRAGMA synchronous = FULL");
}

Connection OpenConnection(const std::string& name) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  Connection db(raw, &sqlite3_close_v2);
  if (opened != SQLITE_OK) {
    throw ProblemFrom(db.get(), opened);
  }
  sqlite3_extended_result_codes(db.get(), 1);
  // Another copy of the game on the same save folder waits its turn rather than failing.
  sqlite3_busy_timeout(db.get(), 5000);
  return db;
}

Connection OpenFile(const fs::path& file) {
  Connection db = OpenConnection(file.string());
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    throw OpenProblem{false, "the file can only be read"};
  }
  CheckIntegrity(db.get());
  CheckShape(db.get());
  UseWriteThroughJournal(db.get());
  Exec(db.get(), kCreateTable);
  return db;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return stamp;
}

// A name beside `file` that no earlier damaged copy uses.
fs::path DamagedName(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  fs::path candidate = base;
  for (int n = 2; fs::exists(candidate) || fs::exists(candidate.string() + "-wal"); ++n) {
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// Moves the file and its journal files aside; the copy keeps its -wal beside it, so the
// sqlite3 tool opens it as it was.
std::error_code MoveAside(const fs::path& file, const fs::path& aside) {
  std::error_code error;
  fs::rename(file, aside, error);
  for (const char* suffix : kWalSuffixes) {
    const fs::path journal = file.string() + suffix;
    if (!error && fs::exists(journal)) {
      fs::rename(journal, aside.string() + suffix, error);
    }
  }
  return error;
}

bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

bool IntFromColumn(sqlite3_stmt* row, int& value) {
  switch (sqlite3_column_type(row, 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 stored = sqlite3_column_int64(row, 0);
      value = static_cast<int>(stored);
      return stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max();
    }
    case SQLITE_FLOAT: {
      const double stored = sqlite3_column_double(row, 0);
      value = static_cast<int>(stored);
      return std::trunc(stored) == stored && stored >= std::numeric_limits<int>::min() &&
             stored <= std::numeric_limits<int>::max();
    }
    case SQLITE_TEXT:
      return ParseInt(ColumnText(row, 0), value);
    default:
      return false;
  }
}

// Hands a cached statement back clean however the call that used it ends.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
  ~Use() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

struct PreferenceStore::Statements {
  explicit Statements(sqlite3* db)
      : get(Prepare(db, "SELECT value FROM prefs WHERE key = ?1")),
        set(Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)")),
        has(Prepare(db, "SELECT 1 FROM prefs WHERE key = ?1")),
        remove(Prepare(db, "DELETE FROM prefs WHERE key = ?1")),
        removeAll(Prepare(db, "DELETE FROM prefs")),
        all(Prepare(db, "SELECT key, value FROM prefs ORDER BY key")) {}

  static Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      throw OpenError(std::string("preferences: cannot prepare '") + sql + "': " + sqlite3_errmsg(db));
    }
    return Statement(raw, &sqlite3_finalize);
  }

  Statement get, set, has, remove, removeAll, all;
};

void PreferenceStore::Closer::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

PreferenceStore::PreferenceStore(sqlite3* db, std::string name, Report report)
    : db_(db), name_(std::move(name)), report_(std::move(report)),
      statements_(std::make_unique<Statements>(db)) {}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore PreferenceStore::Open(const fs::path& folder, DebugLog& log) {
  const fs::path file = folder / kFileName;
  const Report report = [&log](const std::string& line) { log.Write(line); };
  try {
    return PreferenceStore(OpenFile(file).release(), file.string(), report);
  } catch (const OpenProblem& problem) {
    if (!problem.damaged) {
      throw OpenError("preferences " + file.string() + ": cannot open: " + problem.reason);
    }
    const fs::path aside = DamagedName(file);
    if (const std::error_code error = MoveAside(file, aside)) {
      report("preferences " + file.string() + ": damaged (" + problem.reason +
             ") and cannot be moved aside (" + error.message() +
             "); this session's preferences are kept in memory only");
      PreferenceStore store = OpenInMemory();
      store.report_ = report;
      return store;
    }
    report("preferences " + file.string() + ": damaged (" + problem.reason + "); kept as " +
           aside.filename().string() + ", starting a fresh store");
  }
  try {
    return PreferenceStore(OpenFile(file).release(), file.string(), report);
  } catch (const OpenProblem& problem) {
    throw OpenError("preferences " + file.string() + ": cannot create a fresh store: " + problem.reason);
  }
}

PreferenceStore PreferenceStore::OpenInMemory() {
  try {
    Connection db = OpenConnection(":memory:");
    Exec(db.get(), kCreateTable);
    return PreferenceStore(db.release(), ":memory:",
                           [](const std::string& line) { std::cerr << line << '\n'; });
  } catch (const OpenProblem& problem) {
    throw OpenError("preferences in memory: " + problem.reason);
  }
}

void PreferenceStore::ReportError(const char* what) const {
  report_("preferences " + name_ + ": " + what + " failed: " + sqlite3_errmsg(db_.get()));
}

bool PreferenceStore::Run(sqlite3_stmt* statement, const char* what) const {
  if (sqlite3_step(statement) == SQLITE_DONE) {
    return true;
  }
  ReportError(what);
  return false;
}

bool PreferenceStore::Find(sqlite3_stmt* statement, const std::string& key, const char* what) const {
  BindText(statement, 1, key);
  const int step = sqlite3_step(statement);
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    ReportError(what);
  }
  return step == SQLITE_ROW;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  sqlite3_stmt* statement = statements_->get.get();
  const Use use(statement);
  int value = 0;
  return Find(statement, key, "reading an integer") && IntFromColumn(statement, value) ? value : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  sqlite3_stmt* statement = statements_->get.get();
  const Use use(statement);
  return Find(statement, key, "reading a text") && sqlite3_column_type(statement, 0) != SQLITE_BLOB
             ? ColumnText(statement, 0)
             : fallback;
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
  sqlite3_stmt* statement = statements_->set.get();
  const Use use(statement);
  BindText(statement, 1, key);
  sqlite3_bind_int(statement, 2, value);
  return Run(statement, "writing an integer");
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
  sqlite3_stmt* statement = statements_->set.get();
  const Use use(statement);
  BindText(statement, 1, key);
  BindText(statement, 2, value);
  return Run(statement, "writing a text");
}

bool PreferenceStore::HasKey(const std::string& key) const {
  sqlite3_stmt* statement = statements_->has.get();
  const Use use(statement);
  return Find(statement, key, "looking up a key");
}

bool PreferenceStore::DeleteKey(const std::string& key) {
  sqlite3_stmt* statement = statements_->remove.get();
  const Use use(statement);
  BindText(statement, 1, key);
  return Run(statement, "deleting a key");
}

bool PreferenceStore::DeleteAll() {
  sqlite3_stmt* statement = statements_->removeAll.get();
  const Use use(statement);
  return Run(statement, "deleting every key");
}

void PreferenceStore::EachEntry(const std::function<void(sqlite3_stmt*)>& onEntry) const {
  sqlite3_stmt* statement = statements_->all.get();
  const Use use(statement);
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    onEntry(statement);
  }
  if (step != SQLITE_DONE) {
    ReportError("listing the keys");
  }
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  EachEntry([&](sqlite3_stmt* row) { keys.push_back(ColumnText(row, 0)); });
  return keys;
}

std::vector<std::string> PreferenceStore::DumpLines() const {
  std::vector<std::string> lines;
  EachEntry([&](sqlite3_stmt* row) { lines.push_back(ColumnText(row, 0) + "=" + ColumnText(row, 1)); });
  return lines;
}

}  // namespace wd
