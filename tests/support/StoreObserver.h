#pragma once
// Watches every SQLite connection the process opens from now on (the preference store's
// among them) and counts what reaches the database: rows written, transactions committed and
// queries of the preference table. The store itself offers no such count; SQLite's own hooks see
// every write whatever code makes it. It can also stand in for a kill at a commit: from a chosen
// commit on, every commit is turned into a rollback, so the file keeps exactly what a game
// killed at that commit would have left; or the process is killed for real at that commit.
// One observer per process.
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
    /// From the `n`-th commit after this call on (1: the next one), every commit is refused
    /// and rolled back, as if the game had been killed there; the game goes on, its writes
    /// failing. 0 lets every commit through again.
    void CutAtCommit(std::int64_t n);
    /// At the `n`-th commit after this call (1: the next one) the process is killed (SIGKILL)
    /// before the commit reaches the disk: what it leaves is every commit before that one.
    void KillAtCommit(std::int64_t n);
};

}  // namespace wd::test
