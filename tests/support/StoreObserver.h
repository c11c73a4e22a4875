#pragma once
// Watches every SQLite connection the process opens from now on (the preference store's
// among them) and counts what reaches the database: rows written, transactions committed and
// queries of the preference table. The store itself offers no such count; SQLite's own hooks see
// every write whatever code makes it. One observer per process.
#include <cstdint>

namespace wd::test {

class StoreObserver {
public:
    /// Registers the hooks for connections opened after this call.
    StoreObserver();
    ~StoreObserver();
    StoreObserver(const StoreObserver&) = delete;
    StoreObserver& operator=(const StoreObserver&) = delete;

    /// Rows inserted, replaced, updated or deleted since the last Reset.
    std::int64_t rowsWritten() const;
    /// Transactions committed since the last Reset.
    std::int64_t commits() const;
    /// Queries (SELECT statements) run on the preference table since the last Reset.
    std::int64_t tableReads() const;
    void Reset();
};

}  // namespace wd::test
