#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iostream>
#include <system_error>

#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStoreSalvage.h"

namespace wd {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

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

// The full check: unlike quick_check it also finds an index that disagrees with its table.
void CheckIntegrity(sqlite3* db) {
    std::string result;
    Query(db, "PRAGMA integrity_check(20)",
          [&](sqlite3_stmt* row) { result += (result.empty() ? "" : "; ") + ColumnText(row, 0); });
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
              columns += (columns.empty() ? "" : ", ") + ColumnText(row, 0) +
                         (type.empty() ? "" : " ") + type +
                         (sqlite3_column_int(row, 2) ? " NOTNULL" : "") +
                         (sqlite3_column_int(row, 3) ? " PK" : "");
          });
    if (columns.empty() && otherTables > 0) {
        throw OpenProblem{true, "holds other tables but no prefs table"};
    }
    const std::string expected = "key TEXT NOTNULL PK, value NOTNULL";
    if (!columns.empty() && columns != expected) {
        throw OpenProblem{
            true, "table prefs has columns (" + columns + ") instead of (" + expected + ")"};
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
    // In the browser the whole folder's changed files are copied to IndexedDB after every
    // frame that wrote, and the store is never closed there: SQLite would let the log grow to
    // some 4 MB and keep it at that size, to be copied whole at each burst for good. Folding
    // it into the file early and cutting it back keeps each copy small.
    Exec(db, "PRAGMA wal_autocheckpoint = 64");
    Exec(db, "PRAGMA journal_size_limit = 262144");
}

Connection OpenConnection(const std::string& name) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(name.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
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
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

struct PreferenceStore::Statements {
    explicit Statements(sqlite3* db)
        : cached{Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"),
                 Prepare(db, "DELETE FROM prefs WHERE key = ?1"), Prepare(db, "DELETE FROM prefs"),
                 Prepare(db, "SELECT key, value FROM prefs")} {}

    static Statement Prepare(sqlite3* db, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            throw OpenError(std::string("preferences: cannot prepare '") + sql +
                            "': " + sqlite3_errmsg(db));
        }
        return Statement(raw, &sqlite3_finalize);
    }

    sqlite3_stmt* operator[](Cached which) const { return cached[static_cast<int>(which)].get(); }

    Statement cached[4];
};

void PreferenceStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PreferenceStore::PreferenceStore(sqlite3* db, std::string name, Report report)
    : db_(db),
      name_(std::move(name)),
      report_(std::move(report)),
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
        return Rescued(file, problem.reason, report);
    }
}

namespace {

// Every entry of the file that still reads. The file is left as it was found: no checkpoint
// folds its journal in when the connection closes.
preferences::Salvage SalvageFile(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const Connection db(raw, &sqlite3_close_v2);
    if (opened != SQLITE_OK) {
        preferences::Salvage nothing;
        nothing.lost.push_back(std::string("the whole file (") +
                               (raw ? sqlite3_errmsg(raw) : "out of memory") + ")");
        return nothing;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A schema that points past the end of a cut-short file would refuse every statement;
    // this connection only reads, so the schema's own damage may be passed over.
    sqlite3_exec(raw, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    return preferences::ReadWhatStillReads(raw);
}

}  // namespace

PreferenceStore PreferenceStore::Rescued(const fs::path& file, const std::string& reason,
                                         const Report& report) {
    const preferences::Salvage salvage = SalvageFile(file);
    const fs::path aside = DamagedName(file);
    const std::string what = "preferences " + file.string() + ": damaged (" + reason + ")";
    std::string error;
    if (preferences::ReplaceWithSalvage(file, aside, salvage.entries, error)) {
        try {
            PreferenceStore store(OpenFile(file).release(), file.string(), report);
            report(what + "; kept as " + aside.filename().string() + "; " + salvage.Summary() +
                   " into a fresh store");
            return store;
        } catch (const OpenProblem& problem) {
            error = problem.reason;
        }
    }
    report(what + "; no fresh store could be made (" + error + "); " + salvage.Summary() +
           ", kept in memory only for this session");
    PreferenceStore store = OpenInMemory();
    store.report_ = report;
    preferences::WriteEntries(store.db_.get(), salvage.entries, error);
    return store;
}

PreferenceStore PreferenceStore::OpenInMemory() {
    try {
        Connection db = OpenConnection(":memory:");
        Exec(db.get(), kCreateTable);
        return PreferenceStore(db.release(), kInMemory,
                               [](const std::string& line) { std::cerr << line << '\n'; });
    } catch (const OpenProblem& problem) {
        throw OpenError("preferences in memory: " + problem.reason);
    }
}

void PreferenceStore::ReportError(const char* what) const {
    report_("preferences " + name_ + ": " + what + " failed: " + sqlite3_errmsg(db_.get()));
}

void PreferenceStore::WriteFailed(const char* what) const {
    ++failedWrites_;
    // A full disk fails every write: one line says so, not one line for each.
    if (failingRun_++ == 0) {
        ReportError(what);
    }
}

void PreferenceStore::WriteWorked() const {
    if (failingRun_ > 0) {
        report_("preferences " + name_ + ": writes work again after " +
                std::to_string(failingRun_) + " failed");
        failingRun_ = 0;
    }
}

bool PreferenceStore::RescueInUse() const {
    if (name_ == kInMemory) {
        return false;
    }
    const std::string reason = std::string(sqlite3_errmsg(db_.get())) + ", found while in use";
    // Closing must not fold the journal into a file that is known to be damaged.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    statements_.reset();
    db_.reset();
    copy_.reset();
    PreferenceStore rescued = Rescued(name_, reason, report_);
    db_ = std::move(rescued.db_);
    statements_ = std::move(rescued.statements_);
    return true;
}

bool PreferenceStore::Step(Cached which, const char* what, const Binder& bind,
                           const RowReader& onRow) const {
    // After a failed write the rest of its group is not written: SQLite may already have
    // rolled the group back, and a later write would then commit on its own.
    if (togetherDepth_ > 0 && togetherFailed_) {
        return false;
    }
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* statement = (*statements_)[which];
        int step = SQLITE_ROW;
        {
            const Use use(statement);
            bind(statement);
            while ((step = sqlite3_step(statement)) == SQLITE_ROW && onRow(statement)) {
            }
            const bool write = which != Cached::All;
            if (step == SQLITE_ROW || step == SQLITE_DONE) {
                if (write && togetherDepth_ == 0) WriteWorked();
                return true;
            }
            if (write) {
                WriteFailed(what);
            } else {
                ReportError(what);
            }
        }
        if (togetherDepth_ > 0) {
            togetherFailed_ = true;
            damageInGroup_ = damageInGroup_ || IsDamage(step);
            return false;
        }
        // Rescued once, the statement runs again on the fresh store.
        if (attempt > 0 || !IsDamage(step) || !RescueInUse()) {
            return false;
        }
    }
}

bool PreferenceStore::WriteTogether(const std::function<void()>& writes) {
    if (togetherDepth_ > 0) {
        ++togetherDepth_;
        writes();
        --togetherDepth_;
        return !togetherFailed_;
    }
    // IMMEDIATE takes the write lock first, so no other copy of the game can slip in between.
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        WriteFailed("starting a transaction");
        return false;
    }
    togetherDepth_ = 1;
    togetherFailed_ = false;
    damageInGroup_ = false;
    writes();
    togetherDepth_ = 0;
    if (!togetherFailed_ &&
        sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
        WriteWorked();
        return true;
    }
    if (!togetherFailed_) {
        WriteFailed("committing a transaction");
    }
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    togetherFailed_ = false;
    copy_.reset();  // it holds the group's writes: read the file again when next asked
    // The group is lost either way; what it found damaged is rescued now that it is over.
    if (damageInGroup_) {
        RescueInUse();
    }
    return false;
}

const preferences::StoredValues* PreferenceStore::Values() const {
    if (copy_) return copy_.get();
    auto values = std::make_unique<preferences::StoredValues>();
    const bool read = Step(
        Cached::All, "reading the values",
        // A read that found damage half-way starts again on the rescued store.
        [&](sqlite3_stmt*) { values->clear(); },
        [&](sqlite3_stmt* row) {
            values->insert_or_assign(ColumnText(row, 0),
                                     preferences::StoredValue::FromColumn(row, 1));
            return true;
        });
    if (read) copy_ = std::move(values);
    return copy_.get();
}

const preferences::StoredValue* PreferenceStore::Find(const std::string& key, bool& failed) const {
    // A group that has failed is being rolled back: the copy still holds its first writes.
    const preferences::StoredValues* values =
        togetherDepth_ > 0 && togetherFailed_ ? nullptr : Values();
    failed = values == nullptr;
    if (failed) return nullptr;
    const auto found = values->find(key);
    return found == values->end() ? nullptr : &found->second;
}

bool PreferenceStore::Keep(bool written,
                           const std::function<void(preferences::StoredValues&)>& change) {
    // What failed may have left the file otherwise than the copy says: read it again.
    if (!written) {
        copy_.reset();
    } else if (copy_) {
        change(*copy_);
    }
    return written;
}

PreferenceStore::IntRead PreferenceStore::ReadInt(const std::string& key) const {
    bool failed = false;
    const preferences::StoredValue* value = Find(key, failed);
    if (failed) return {Found::Failed, 0};
    if (!value) return {Found::Absent, 0};
    int integer = 0;
    return value->AsInt(integer) ? IntRead{Found::Value, integer} : IntRead{Found::Unreadable, 0};
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const IntRead read = ReadInt(key);
    return read.found == Found::Value ? read.value : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    bool failed = false;
    const preferences::StoredValue* value = Find(key, failed);
    return value && value->type != preferences::StoredValue::Type::Blob ? value->text : fallback;
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
    const bool written = Step(
        Cached::Set, "writing an integer",
        [&](sqlite3_stmt* s) {
            BindText(s, 1, key);
            sqlite3_bind_int(s, 2, value);
        },
        [](sqlite3_stmt*) { return false; });
    return Keep(written, [&](preferences::StoredValues& values) {
        values.insert_or_assign(key, preferences::StoredValue::Int(value));
    });
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
    const bool written = Step(
        Cached::Set, "writing a text",
        [&](sqlite3_stmt* s) {
            BindText(s, 1, key);
            BindText(s, 2, value);
        },
        [](sqlite3_stmt*) { return false; });
    return Keep(written, [&](preferences::StoredValues& values) {
        values.insert_or_assign(key, preferences::StoredValue::Text(value));
    });
}

bool PreferenceStore::HasKey(const std::string& key) const {
    bool failed = false;
    return Find(key, failed) != nullptr;
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    const bool written = Step(
        Cached::Remove, "deleting a key", [&](sqlite3_stmt* s) { BindText(s, 1, key); },
        [](sqlite3_stmt*) { return false; });
    return Keep(written, [&](preferences::StoredValues& values) { values.erase(key); });
}

bool PreferenceStore::DeleteAll() {
    const bool written = Step(
        Cached::RemoveAll, "deleting every key", [](sqlite3_stmt*) {},
        [](sqlite3_stmt*) { return false; });
    return Keep(written, [](preferences::StoredValues& values) { values.clear(); });
}

std::vector<std::string> PreferenceStore::EachEntry(
    const std::function<std::string(const std::string&, const preferences::StoredValue&)>& line)
    const {
    std::vector<std::string> lines;
    const preferences::StoredValues* values = Values();
    if (!values) return lines;
    // Byte order, as SQLite's BINARY collation sorts keys.
    std::vector<const preferences::StoredValues::value_type*> sorted;
    sorted.reserve(values->size());
    for (const auto& entry : *values) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    lines.reserve(sorted.size());
    for (const auto* entry : sorted) lines.push_back(line(entry->first, entry->second));
    return lines;
}

std::vector<std::string> PreferenceStore::Keys() const {
    return EachEntry([](const std::string& key, const preferences::StoredValue&) { return key; });
}

std::vector<std::string> PreferenceStore::DumpLines() const {
    return EachEntry([](const std::string& key, const preferences::StoredValue& value) {
        return key + "=" + value.text;
    });
}

bool PreferenceStore::KeepCopyAside(const std::string& why) {
    if (name_ == kInMemory) {
        report_("preferences in memory: " + why);
        return false;
    }
    const fs::path aside = DamagedName(name_);
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db_.get(), "VACUUM INTO ?1", -1, &raw, nullptr);
    const Statement copy(raw, &sqlite3_finalize);
    BindText(raw, 1, aside.string());
    if (!raw || sqlite3_step(raw) != SQLITE_DONE) {
        ReportError(("keeping a copy (" + why + ")").c_str());
        return false;
    }
    report_("preferences " + name_ + ": " + why + "; a copy is kept as " +
            aside.filename().string());
    return true;
}

}  // namespace wd
