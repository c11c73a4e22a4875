// The save store on the real SQLite file in a temp folder. A burst: a balloon with five
// passengers let go on the real play scene, timed from the release to the end of the burst
// (counting, saving and freeing the passengers). SQLite's hooks count the rows written and
// the transactions committed; the keys whose value changed are found by comparing the store
// before and after, and each of them is read back through a connection of its own, which sees
// only what was committed to the file. Then the cost of one plain write.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>

#include "bench/support/ComparisonReporter.h"
#include "bench/support/PlayField.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "game/control/ControlSequence.h"
#include "game/objects/BalloonAction.h"
#include "tests/support/StoreObserver.h"
#include "tests/support/TempFolder.h"

namespace wd::bench {
namespace {

constexpr int kPassengers = 5;
// Burst balloons and thrown cats go after their animations; this many frames between bursts
// let them (outside the timing).
constexpr int kFramesAfterBurst = 90;

test::StoreObserver& Observer() {
    static test::StoreObserver observer;
    return observer;
}

/// Every key and value as a fresh connection to the file reads them (committed data only).
std::map<std::string, std::string> OnDisk(const std::string& file) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM prefs", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return values;
}

void Burst(benchmark::State& state) {
    Observer();
    PlayField field;
    PreferenceStore& prefs = field.hub().prefs();
    const std::string file = (field.world().saveDir() / PreferenceStore::kFileName).string();
    double rows = 0, commits = 0, changed = 0, durable = 0;
    std::set<std::string> everChanged;
    for (auto _ : state) {
        state.PauseTiming();
        game::BalloonAction& balloon = field.AddBalloon(kPassengers);
        field.world().Frames(1);
        balloon.TouchObjectBegan();
        const auto before = OnDisk(file);
        Observer().Reset();
        state.ResumeTiming();

        balloon.TouchObjectEnded();

        state.PauseTiming();
        rows += static_cast<double>(Observer().rowsWritten());
        commits += static_cast<double>(Observer().commits());
        const auto after = OnDisk(file);
        for (const std::string& line : prefs.DumpLines()) {
            const std::string key = line.substr(0, line.find('='));
            const auto was = before.find(key);
            const std::string value = prefs.GetString(key);
            if (was != before.end() && was->second == value) continue;
            everChanged.insert(key);
            ++changed;
            const auto seen = after.find(key);
            if (seen != after.end() && seen->second == value) ++durable;
        }
        field.world().Frames(kFramesAfterBurst);
        state.ResumeTiming();
    }
    const double bursts = static_cast<double>(state.iterations());
    state.counters["rows_per_burst"] = rows / bursts;
    state.counters["commits_per_burst"] = commits / bursts;
    state.counters["keys_changed_per_burst"] = changed / bursts;
    state.counters["keys_durable_per_burst"] = durable / bursts;
    state.counters["distinct_keys"] = static_cast<double>(everChanged.size());
}

void SetInt(benchmark::State& state) {
    test::TempFolder dir;
    DebugLog log;
    PreferenceStore prefs = PreferenceStore::Open(dir.Path(), log);
    int i = 0;
    for (auto _ : state)
        if (!prefs.SetInt("GetCountneko_orange_tabby", ++i)) state.SkipWithError("write failed");
}

void SetString(benchmark::State& state) {
    test::TempFolder dir;
    DebugLog log;
    PreferenceStore prefs = PreferenceStore::Open(dir.Path(), log);
    int i = 0;
    for (auto _ : state)
        if (!prefs.SetString("ParamNeko0",
                             "neko_orange_tabby,0.5,1," + std::to_string(++i) + ",0,0"))
            state.SkipWithError("write failed");
}

BENCHMARK(Burst)
    ->Name("store/burst_of_five")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(40);
BENCHMARK(SetInt)->Name("store/set_int")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SetString)->Name("store/set_string")->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace wd::bench

int main(int argc, char** argv) { return wd::bench::ComparisonReporter::Main(argc, argv); }
