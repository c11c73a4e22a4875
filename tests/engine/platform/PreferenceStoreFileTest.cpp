// The store on disk: the file other tools read, writes that survive a killed game, and
// a damaged file that the game recovers from.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/StoreObserver.h"
#include "tests/support/TempFolder.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that a damaged file can be compared byte for byte with its kept copy.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the sqlite3 command-line tool on `file` and returns what it printed.
std::string Sqlite3Tool(const fs::path& file, const std::string& sql) {
    // The path sits in single quotes and the SQL in double quotes, so the SQL passed in may use
    // single quotes but no double quotes, dollar signs or backticks. Error output is merged in, to
    // be shown if the tool fails.
    const std::string command = "sqlite3 '" + file.string() + "' \"" + sql + "\" 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    std::string output;
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = pipe ? ::pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << "the sqlite3 tool (Debian package sqlite3) failed: " << output;
    return output;
}

// Builds a file with plain SQLite, as another program would have left it.
void MakeDatabase(const fs::path& file, const std::string& sql) {
    // The assertions here end only this helper; the calling test goes on after a failure.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // SQLite's -wal and -shm companions may be set aside under the same prefix; they are
        // skipped so that each damaged store counts once.
        if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 &&
            name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

// Gives each test an empty folder and a log whose lines are collected, so a test can check that
// opening a store raised no complaint, or exactly which one. Tests may open the store several
// times on the same folder to see what really reached the disk.
class PreferenceFile : public ::testing::Test {
protected:
    PreferenceFile() {
        log.SetEchoToStderr(false);
        log.SetListener([this](const std::string& line) { lines.push_back(line); });
    }
    PreferenceStore Open() { return PreferenceStore::Open(folder.Path(), log); }
    fs::path File() const { return folder / PreferenceStore::kFileName; }

    // Declared first and so destroyed last, after the log.
    test::TempFolder folder;
    DebugLog log;
    std::vector<std::string> lines;
};

TEST_F(PreferenceFile, TheSqliteToolReadsAndSeedsTheStore) {
    {
        PreferenceStore store = Open();
        store.SetInt("ItemKeyNumber", 2);
        store.SetString("FirstLaunchDate", "638000000000000000");
    }
    // typeof shows that numbers are stored as integers and strings as text, even a string made up
    // of digits.
    EXPECT_EQ(Sqlite3Tool(File(), "SELECT key, typeof(value), value FROM prefs ORDER BY key"),
              "FirstLaunchDate|text|638000000000000000\nItemKeyNumber|integer|2\n");
    // Write-ahead logging is recorded in the file itself, so a separate program sees it as well.
    EXPECT_EQ(Sqlite3Tool(File(), "PRAGMA journal_mode"), "wal\n");

    Sqlite3Tool(File(), "INSERT OR REPLACE INTO prefs VALUES('ItemKeyNumber', 5)");
    Sqlite3Tool(File(), "INSERT OR REPLACE INTO prefs VALUES('HowToState', '1')");
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("ItemKeyNumber"), 5);
    // The tool stored '1' as text; GetInt still reads a whole number out of it.
    EXPECT_EQ(store.GetInt("HowToState"), 1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(PreferenceFile, AStoreMadeByTheSqliteToolOpensAsIs) {
    // The value column has no declared type, so SQLite keeps each value in the type it was given.
    Sqlite3Tool(File(),
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                "INSERT INTO prefs VALUES('DataVersion', 1), ('ParamNeko0', 'mike');");
    const PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("DataVersion"), 1);
    EXPECT_EQ(store.GetString("ParamNeko0"), "mike");
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
}

// A child process writes preferences without end and reports each one through a pipe once the
// write has returned. The parent kills it mid-run, then opens the store and looks for everything
// that was reported.
TEST_F(PreferenceFile, EveryReturnedWriteSurvivesKillNine) {
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(reports[0]);
        // Nothing may escape from the child into the test framework it inherited, so each way out
        // is an immediate _exit with its own code.
        try {
            // The child opens the store itself after the fork, because an SQLite connection must
            // not be carried across one.
            PreferenceStore store = Open();
            for (int i = 0;; ++i) {
                // The order matters: the number goes into the pipe only after SetInt has returned
                // true, so a number received stands for a finished write.
                if (!store.SetInt("GetCount" + std::to_string(i), i) ||
                    ::write(reports[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                    ::_exit(3);
                }
            }
        } catch (...) {
            ::_exit(4);
        }
    }
    ::close(reports[1]);
    int reported = -1;
    int received = 0;
    // Waits for number 200 so that the kill lands in the middle of steady writing.
    while (reported < 200 && ::read(reports[0], &received, sizeof received) == sizeof received) {
        reported = received;
    }
    ::kill(child, SIGKILL);
    // The child may have reported more writes before it died. These count too, so the pipe is read
    // to its end, which comes because the parent has closed its own writing end.
    while (::read(reports[0], &received, sizeof received) == sizeof received) {
        reported = received;
    }
    ::close(reports[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit code of 3 or 4 would mean a write or the open failed before the kill, and the test
    // would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child ended with " << status;
    ASSERT_GE(reported, 200);

    const PreferenceStore store = Open();
    for (int i = 0; i <= reported; ++i) {
        // The default of -1 matches no expected value, so a lost entry cannot pass. A write that
        // finished but was not yet reported may be present and isn't checked.
        ASSERT_EQ(store.GetInt("GetCount" + std::to_string(i), -1), i)
            << "write " << i << " was lost";
    }
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// A store of `rows` entries ParamNeko<i> = "record <i>", each row on disk in rowid order.
void MakeRows(const fs::path& file, int rows) {
    // One transaction around all the inserts spares a commit per row.
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);BEGIN;";
    for (int i = 0; i < rows; ++i) {
        sql += "INSERT INTO prefs VALUES('ParamNeko" + std::to_string(i) + "', 'record " +
               std::to_string(i) + "');";
    }
    MakeDatabase(file, sql + "COMMIT;");
}

int IndexRootPage(const fs::path& file) {
    // SQLite creates this index by itself for the TEXT PRIMARY KEY, and it holds a copy of each
    // key.
    return std::stoi(Sqlite3Tool(
        file, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'"));
}

// Each case leaves a different kind of broken store in the same folder. Opening it must give a
// working store with the readable entries, one log line and an unchanged copy of the broken file.
// The bounds on the entry count are loose where the damage decides which rows are lost.
TEST_F(PreferenceFile, ADamagedFileIsKeptAsideAndWhatStillReadsCarriesOver) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& file);
        size_t fewest, most;  // entries that must come through
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary)
                 << "not a database at all, just a cat walking on the keys";
         },
         0, 0},
        {"a value column with a type",
         [](const fs::path& file) {
             // A TEXT column would turn stored integers into text, so this layout is not accepted
             // as it is, though its one row is readable and must come through.
             MakeDatabase(file,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                          "INSERT INTO prefs VALUES('ParamNeko0', 'record 0');");
         },
         1, 1},
        {"another program's tables",
         [](const fs::path& file) { MakeDatabase(file, "CREATE TABLE scores(name, points);"); }, 0,
         0},
        {"pages overwritten",
         [](const fs::path& file) {
             MakeRows(file, 2000);
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // With 4096-byte pages this overwrites pages 4 to 7, bytes 12288 to 28671. At least
             // one row must be lost, hence 1999 at most, and at least half must survive.
             bytes.seekp(4096 * 3);
             bytes << std::string(4096 * 4, '\x5a');
         },
         1000, 1999},
        {"cut short",
         [](const fs::path& file) {
             MakeRows(file, 2000);
             // Half of the pages are gone while the header and the table's inner pages still refer
             // to them.
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         100, 1999},
        // Only the index disagrees with the table: quick_check passes it, and every row is intact.
        {"an index that disagrees with its table",
         [](const fs::path& file) {
             MakeRows(file, 50);
             // SQLite counts pages from 1, so page 3, for example, starts at byte 8192. Fifty
             // short keys fit in a single page, which makes the index root the page that holds
             // them.
             const std::streamoff page = (IndexRootPage(file) - 1) * std::streamoff{4096};
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             std::string content(4096, '\0');
             bytes.seekg(page);
             bytes.read(content.data(), 4096);
             const size_t at = content.find("ParamNeko25");
             ASSERT_NE(at, std::string::npos);
             bytes.seekp(page + static_cast<std::streamoff>(at));
             // The replacement has the same 11 bytes, so the page layout stays valid. Only the key
             // differs, from its table row and from the sort order, as it now belongs after
             // ParamNeko26.
             bytes << "ParamNekp25";
         },
         50, 50},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        lines.clear();
        cases[i].make(File());
        // Taken before the store opens, since opening moves the file aside and puts a fresh one in
        // its place.
        const std::string original = ReadBytes(File());
        {
            PreferenceStore store = Open();
            const std::vector<std::string> keys = store.Keys();
            EXPECT_GE(keys.size(), cases[i].fewest);
            EXPECT_LE(keys.size(), cases[i].most);
            for (const std::string& key : keys) {
                // A salvaged row must be whole: key ParamNeko17 has to hold "record 17", so a
                // value mixed up or made of damaged bytes is caught.
                EXPECT_EQ(store.GetString(key),
                          "record " + key.substr(std::string("ParamNeko").size()))
                    << key;
            }
            EXPECT_TRUE(store.SetInt("DataVersion", 1));
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(File().string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("damaged"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("salvaged"), std::string::npos) << lines[0];
        EXPECT_LT(lines[0].size(), 1000u) << "the log names the damage, it does not list it";

        const std::vector<fs::path> copies = DamagedCopies(folder.Path());
        // Only the store file is removed between cases, so the copies add up: one after the first
        // case, six after the last.
        EXPECT_EQ(copies.size(), i + 1) << "every damaged file keeps its own copy";
        bool kept = false;
        for (const fs::path& copy : copies) {
            // The copy names aren't predicted; it is enough that one of them has the original
            // bytes.
            kept = kept || ReadBytes(copy) == original;
        }
        EXPECT_TRUE(kept) << "the damaged bytes are kept unchanged";
        EXPECT_EQ(Open().GetInt("DataVersion"), 1);
        EXPECT_EQ(lines.size(), 1u) << "the fresh store opens without complaint";
        // The next case starts without a store file, while the copies of earlier cases stay.
        fs::remove(File());
    }
}

// Damage that appears while the game runs (a disk going bad under it) is rescued the same
// way as damage found at open: the file is kept aside and what still reads carries over.
TEST_F(PreferenceFile, DamageFoundWhileInUseIsRescuedToo) {
    MakeRows(File(), 2000);
    PreferenceStore store = Open();
    ASSERT_TRUE(lines.empty());
    {
        std::fstream bytes(File(), std::ios::in | std::ios::out | std::ios::binary);
        // Pages 13 to 15 are overwritten after the store has opened without complaint, so the
        // opening check cannot have seen this.
        bytes.seekp(4096 * 12);
        bytes << std::string(4096 * 3, '\x5a');
    }
    // Another writer makes the store read its pages afresh (their cached copies are no longer
    // trusted), and so meet the damage.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    sqlite3_exec(other, "INSERT INTO prefs VALUES('ZZZ', 1)", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // This read runs into the damage. It has to return what was rescued rather than fail or come
    // back empty.
    const std::vector<std::string> entries = store.DumpLines();
    EXPECT_GT(entries.size(), 1000u);
    EXPECT_LT(entries.size(), 2000u);
    // The read that met the damage, then what the rescue did.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("found while in use"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("salvaged"), std::string::npos) << lines[1];
    EXPECT_EQ(DamagedCopies(folder.Path()).size(), 1u);
    // The same store object must go on working on the fresh file, and the second open confirms
    // that the write went there.
    EXPECT_TRUE(store.SetInt("DataVersion", 1));
    EXPECT_EQ(Open().GetInt("DataVersion"), 1);
}

// Writes that belong together land together or not at all, however deep the grouping.
TEST_F(PreferenceFile, WritesTogetherCommitAsOneOrNotAtAll) {
    // The trigger makes SQLite refuse one particular key, which gives the test a write that fails
    // on demand in the middle of a group.
    MakeDatabase(File(),
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                 "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    PreferenceStore store = Open();
    EXPECT_TRUE(store.WriteTogether([&] {
        store.SetInt("ParamNeko0", 1);
        EXPECT_TRUE(store.WriteTogether([&] { store.SetInt("CurrentNumberNeko", 1); }));
    }));
    EXPECT_EQ(store.GetInt("CurrentNumberNeko"), 1);

    EXPECT_FALSE(store.WriteTogether([&] {
        store.SetInt("ParamNeko1", 1);
        // The inner group's result is ignored here on purpose: the failure must still reach the
        // outer group and make it return false.
        store.WriteTogether([&] { EXPECT_FALSE(store.SetInt("refused", 1)); });
        EXPECT_FALSE(store.SetInt("CurrentNumberNeko", 2))
            << "a write after the failure went through";
        EXPECT_FALSE(store.HasKey("ParamNeko1")) << "a read sees a write the failure undid";
    }));
    EXPECT_FALSE(store.HasKey("ParamNeko1"));
    // Still the value from the first group, as the 2 was refused along with the rest.
    EXPECT_EQ(store.GetInt("CurrentNumberNeko"), 1);
    EXPECT_TRUE(store.SetInt("ParamNeko1", 1)) << "the store is usable after a failed group";
    EXPECT_EQ(Open().GetInt("ParamNeko1"), 1);
}

// Reads are answered from memory: the file is queried once however many reads and writes
// follow, and what the writes leave there reads as the file itself does when opened afresh.
TEST_F(PreferenceFile, ReadsQueryTheFileOnceAndAgreeWithIt) {
    MakeDatabase(File(),
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "INSERT INTO prefs VALUES('int', 7), ('text', '12'), ('word', 'mike'),"
                 "('whole', 2.0), ('half', 2.5), ('big', 3000000000), ('blob', x'00');");
    const std::vector<std::string> keys = {"int", "text", "word", "whole", "half",
                                           "big", "blob", "new",  "absent"};
    // Puts presence, integer and string reading of each key on one line. The defaults -9 and "-"
    // show where a value could not be read in that form.
    const auto readAll = [&](const PreferenceStore& store) {
        std::string seen;
        for (const std::string& key : keys) {
            seen += key + ":" + (store.HasKey(key) ? "has," : "none,") +
                    std::to_string(store.GetInt(key, -9)) + "," + store.GetString(key, "-") + " ";
        }
        return seen;
    };
    test::StoreObserver observer;
    PreferenceStore store = Open();
    // Counting starts after the open, so the single table read expected below covers the reads and
    // writes of this test only.
    observer.Reset();
    // GetInt accepts whole numbers that fit an int: text '12' gives 12 and 2.0 gives 2, but
    // 'mike', 2.5 and 3000000000, which is above 2147483647, give the default. A blob exists as a
    // key yet reads as neither number nor string.
    EXPECT_EQ(readAll(store),
              "int:has,7,7 text:has,12,12 word:has,-9,mike whole:has,2,2.0 half:has,-9,2.5 "
              "big:has,-9,3000000000 blob:has,-9,- new:none,-9,- absent:none,-9,- ");
    ASSERT_TRUE(store.SetInt("int", -4));
    ASSERT_TRUE(store.SetString("text", "x"));
    ASSERT_TRUE(store.DeleteKey("word"));
    ASSERT_TRUE(store.WriteTogether([&] {
        // Stored as text but readable as the integer -250; memory and file must agree on that as
        // well.
        store.SetString("new", "-250");
        store.SetInt("whole", 5);
    }));
    const std::string written = readAll(store);
    EXPECT_EQ(observer.tableReads(), 1);
    // A second store reads the file afresh, so a difference would mean that memory and disk had
    // drifted apart.
    EXPECT_EQ(written, readAll(Open()));
    ASSERT_TRUE(store.DeleteAll());
    EXPECT_EQ(readAll(store), readAll(Open()));
}

TEST_F(PreferenceFile, AFolderThatCannotHoldTheStoreIsAStartUpError) {
    const fs::path notAFolder = folder / "file";
    std::ofstream(notAFolder) << "x";
    try {
        // An ordinary file stands where the folder should be, so no store can be made beneath it.
        // The error has to name the full path of the store.
        PreferenceStore::Open(notAFolder, log);
        FAIL() << "opening in a file instead of a folder succeeded";
    } catch (const PreferenceStore::OpenError& error) {
        EXPECT_NE(std::string(error.what()).find((notAFolder / "prefs.sqlite3").string()),
                  std::string::npos)
            << error.what();
    }
}

// A long session on a store that stays open, as in the browser, where each write's log is
// copied along with the file: the log stays a small fraction of SQLite's default 4 MB.
TEST_F(PreferenceFile, TheLogStaysSmallThroughALongSessionOnAnOpenStore) {
    PreferenceStore store = Open();
    const fs::path log = File().string() + "-wal";
    std::uintmax_t largest = 0;
    for (int i = 0; i < 1200; ++i) {  // about two writes for each balloon burst
        ASSERT_TRUE(
            store.SetString("ParamNeko" + std::to_string(i % 30), "record " + std::to_string(i)));
        // Measured after each write, since the log's peak matters and its final size could hide
        // it.
        largest = std::max(largest, fs::file_size(log));
    }
    EXPECT_LE(largest, 300u * 1024) << "the log grew to " << largest << " bytes";
    // The last write, number 1199, went to key 1199 % 30 = 29.
    EXPECT_EQ(store.GetString("ParamNeko29"), "record 1199");
}

// Prints the average time of a committed write for information. No time limit is checked, as the
// figure depends on the disk; only the stored result can fail the test.
TEST_F(PreferenceFile, CostOfOneWrite) {
    PreferenceStore store = Open();
    constexpr int kWrites = 60;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kWrites; ++i) {
        ASSERT_TRUE(store.SetInt("GetCount" + std::to_string(i % 12), i));
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    std::cout << "one committed preference write: " << spent.count() / kWrites << " us (in "
              << folder.Path() << ")\n";
    // The last write has i = 59, and 59 % 12 = 11.
    EXPECT_EQ(store.GetInt("GetCount11"), 59);
}

}  // namespace
}  // namespace wd
