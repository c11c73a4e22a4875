#include "tests/support/StoreObserver.h"

#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace wd::test {

namespace {

std::atomic<std::int64_t> rows{0};
std::atomic<std::int64_t> committed{0};
std::atomic<std::int64_t> reads{0};
// Commits still let through before the cut; negative: no cut.
std::atomic<std::int64_t> beforeCut{-1};
// Whether the cut kills the process instead of rolling back.
std::atomic<bool> killAtCut{false};

void OnRow(void*, int, const char*, const char*, sqlite3_int64) { ++rows; }

int OnCommit(void*) {
    if (beforeCut.load() == 0) {
        if (killAtCut.load()) raise(SIGKILL);
        return 1;  // rolled back, as by a kill before it reached the disk
    }
    if (beforeCut.load() > 0) --beforeCut;
    ++committed;
    return 0;  // go ahead with the commit
}

// Sees each statement as it starts, with its SQL text.
int OnStatement(unsigned, void*, void*, void* sql) {
    const char* text = static_cast<const char*>(sql);
    if (std::strncmp(text, "SELECT", 6) == 0 && std::strstr(text, " FROM prefs")) ++reads;
    return 0;
}

int Watch(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(db, OnRow, nullptr);
    sqlite3_commit_hook(db, OnCommit, nullptr);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, OnStatement, nullptr);
    return SQLITE_OK;
}

void (*WatchEntry())() { return reinterpret_cast<void (*)()>(&Watch); }

}  // namespace

StoreObserver::StoreObserver() { sqlite3_auto_extension(WatchEntry()); }
StoreObserver::~StoreObserver() {
    sqlite3_cancel_auto_extension(WatchEntry());
    beforeCut = -1;
    killAtCut = false;
}

std::int64_t StoreObserver::rowsWritten() const { return rows.load(); }
std::int64_t StoreObserver::commits() const { return committed.load(); }
std::int64_t StoreObserver::tableReads() const { return reads.load(); }

void StoreObserver::CutAtCommit(std::int64_t n) {
    killAtCut = false;
    beforeCut = n - 1;
}

void StoreObserver::KillAtCommit(std::int64_t n) {
    killAtCut = true;
    beforeCut = n - 1;
}

void StoreObserver::Reset() {
    rows = 0;
    committed = 0;
    reads = 0;
}

}  // namespace wd::test
