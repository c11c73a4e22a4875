// A store of any entries under the save's own keys, with values of any type, opened the way
// the game opens it: the real preference store, then the save's start-up on a real scene. The
// start-up never crashes, leaves a readable version and first-launch time and a key count of
// at least 0, and never wipes the save: every other entry is still there as it was.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/data/ClockTicks.h"
#include "tests/support/PlayFieldWorld.h"

namespace {

using wd::fuzz::Require;
using namespace wd::game;
using wd::PreferenceStore;

const char* const kKeys[] = {"DataVersion",       "FirstLaunchDate",   "ItemKeyNumber",
                             "MovieSuccessCount", "MovieFailedCount",  "HowToState",
                             "CurrentNumberNeko", "CurrentNumberItem", "ParamNeko0",
                             "ParamNeko4",        "ParamItem1",        "GetCountI1",
                             "UnlockKeyN",        "ShowDetailN"};

struct Entry {
    std::string key;
    std::string sqlValue;
};

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "x'";
    for (unsigned char c : bytes) out += {kDigits[c >> 4], kDigits[c & 0xf]};
    return out + "'";
}

/// Entries read from the input: a key of the save, then a value as an integer, a real
/// number, a text or a blob.
std::vector<Entry> EntriesFrom(FuzzedDataProvider& input) {
    std::vector<Entry> entries;
    while (input.remaining_bytes() > 0 && entries.size() < 16) {
        Entry entry{kKeys[input.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)], ""};
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0:
                entry.sqlValue = std::to_string(input.ConsumeIntegral<std::int64_t>());
                break;
            case 1:
                entry.sqlValue = std::to_string(input.ConsumeFloatingPoint<double>());
                break;
            case 2:
                entry.sqlValue = Quoted(input.ConsumeRandomLengthString(40));
                break;
            default:
                entry.sqlValue = Hex(input.ConsumeRandomLengthString(8));
                break;
        }
        // A real number too large to print plainly is no literal SQLite reads.
        if (entry.sqlValue.find_first_of("ni") != std::string::npos &&
            entry.sqlValue.front() != '\'' && entry.sqlValue.front() != 'x')
            entry.sqlValue = "0";
        entries.push_back(entry);
    }
    return entries;
}

bool WriteStore(const std::filesystem::path& file, const std::vector<Entry>& entries) {
    sqlite3* db = nullptr;
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
    for (const Entry& e : entries)
        sql += "INSERT OR REPLACE INTO prefs VALUES(" + Quoted(e.key) + ", " + e.sqlValue + ");";
    const bool written = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written;
}

/// Each entry as the store holds it, typed, by key.
std::map<std::string, std::string> Contents(const std::filesystem::path& file) {
    std::map<std::string, std::string> contents;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(
        db, "SELECT key, typeof(value) || ':' || quote(value) FROM prefs",
        [](void* out, int, char** row, char**) {
            (*static_cast<std::map<std::string, std::string>*>(out))[row[0]] = row[1];
            return 0;
        },
        &contents, nullptr);
    sqlite3_close(db);
    return contents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::vector<Entry> entries = EntriesFrom(input);
    wd::test::TempFolder dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    if (!WriteStore(file, entries)) return 0;
    const std::map<std::string, std::string> before = Contents(file);

    std::map<std::string, std::string> after;
    {
        test::PlayFieldWorld world(dir.Path());
        ControlSequence& hub = world.Start(test::SmallCatalogue(), test::SavingFolders());
        const PreferenceStore& prefs = world.prefs();
        const PreferenceStore::IntRead version = prefs.ReadInt("DataVersion");
        Require(version.found == PreferenceStore::Found::Value && version.value >= 1,
                "the version reads afterwards");
        Require(ClockTicks::Parse(prefs.GetString("FirstLaunchDate")).has_value(),
                "the first launch reads afterwards");
        Require(hub.saveData->GetKeyNumber() >= 0, "the key count is never below 0");
    }
    after = Contents(file);
    if (before.empty()) return 0;  // a first launch
    for (const auto& [key, value] : before) {
        if (key == "DataVersion" || key == "FirstLaunchDate") continue;
        Require(after.count(key) && after.at(key) == value,
                "every entry of the save is kept as it was");
    }
    return 0;
}
