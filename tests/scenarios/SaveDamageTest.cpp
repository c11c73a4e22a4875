// A damaged save is salvaged, never wiped: whatever is wrong with the store, the game starts,
// keeps a copy of what it found, and every entry that still reads is there afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/scenarios/GameRun.h"

namespace wd::scenarios {
namespace {

namespace fs = std::filesystem;

constexpr int kFillers = 300;

/// A store the game made, then a player's progress and enough entries to span many pages.
void SeedProgress(const GameRun& game) {
    game.CreateStore();
    std::string sql =
        "BEGIN; INSERT OR REPLACE INTO prefs VALUES('ItemKeyNumber', 7), "
        "('ParamNeko5', 'neko_brown_tabby,0.75,1.2,0,0,0');";
    for (int i = 0; i < kFillers; ++i)
        sql += "INSERT INTO prefs VALUES('UnlockKeyfiller" + std::to_string(i) + "', " +
               std::to_string(i) + ");";
    game.Sqlite(sql + "COMMIT;");
}

fs::path Store(const GameRun& game) { return game.saveDir() / "prefs.sqlite3"; }

/// Flips `mask` in the byte at `offset` of the store file.
void FlipBits(const fs::path& file, std::streamoff offset, char mask) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    char byte = 0;
    bytes.seekg(offset);
    bytes.get(byte);
    bytes.seekp(offset);
    bytes.put(static_cast<char>(byte ^ mask));
}

/// Where the first page of the key index of the kind `pageType` ("internal", "leaf") starts.
std::streamoff IndexPage(const GameRun& game, const std::string& pageType) {
    const int page = std::stoi(
        game.Sqlite("SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_prefs_1' AND "
                    "pagetype = '" +
                    pageType + "' ORDER BY pageno LIMIT 1"));
    const int pageSize = std::stoi(game.Sqlite("PRAGMA page_size"));
    return static_cast<std::streamoff>(page - 1) * pageSize;
}

int DamagedCopies(const GameRun& game) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(game.saveDir())) {
        const std::string name = entry.path().filename().string();
        copies += name.rfind("prefs.sqlite3.damaged-", 0) == 0 &&
                  name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos;
    }
    return copies;
}

int Fillers(const std::map<std::string, std::string>& prefs) {
    int found = 0;
    for (int i = 0; i < kFillers; ++i) {
        const auto at = prefs.find("UnlockKeyfiller" + std::to_string(i));
        found += at != prefs.end() && at->second == std::to_string(i);
    }
    return found;
}

TEST(SaveDamage, ADamagedStoreIsSalvagedNeverWiped) {
    struct Case {
        const char* what;
        std::function<void(const GameRun&)> damage;
        /// Whether every entry still reads (false: the damage takes some rows with it).
        bool allRowsRead;
    };
    const auto version = [](const std::string& value) {
        return [value](const GameRun& game) {
            game.Sqlite("INSERT OR REPLACE INTO prefs VALUES('DataVersion', " + value + ")");
        };
    };
    const Case cases[] = {
        {"DataVersion 'abc'", version("'abc'"), true},
        {"DataVersion 1.5", version("1.5"), true},
        {"DataVersion as a blob", version("x'01'"), true},
        {"DataVersion 2^32+1", version("4294967297"), true},
        {"DataVersion 0, which no build wrote", version("0"), true},
        {"DataVersion missing",
         [](const GameRun& game) { game.Sqlite("DELETE FROM prefs WHERE key = 'DataVersion'"); },
         true},
        {"an index that disagrees with its table",
         [](const GameRun& game) {
             const std::streamoff page = IndexPage(game, "leaf");
             std::ifstream in(Store(game), std::ios::binary);
             std::string content(4096, '\0');
             in.seekg(page);
             in.read(content.data(), 4096);
             const size_t at = content.find("UnlockKeyfiller");
             ASSERT_NE(at, std::string::npos);
             FlipBits(Store(game), page + static_cast<std::streamoff>(at), 0x02);
         },
         true},
        {"a flipped bit in the index's page type",
         [](const GameRun& game) { FlipBits(Store(game), IndexPage(game, "internal"), 0x01); },
         true},
        {"a file cut short",
         [](const GameRun& game) {
             fs::resize_file(Store(game), fs::file_size(Store(game)) * 2 / 3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun game;
        SeedProgress(game);
        c.damage(game);
        GameResult run = game.Run({"--skip-boot", "--frames", "3", "--print-prefs"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.prefs["DataVersion"], "1");
        EXPECT_EQ(DamagedCopies(game), 1) << "no copy of the damaged store was kept";
        if (c.allRowsRead) {
            EXPECT_EQ(run.prefs["ItemKeyNumber"], "7");
            EXPECT_EQ(run.prefs["ParamNeko5"], "neko_brown_tabby,0.75,1.2,0,0,0");
            EXPECT_EQ(Fillers(run.prefs), kFillers);
        } else {
            EXPECT_GT(Fillers(run.prefs), kFillers / 4)
                << "the rows that still read were not salvaged";
        }
        bool told = false;
        for (const std::string& line : game.LogLines())
            told = told || line.find("prefs.sqlite3.damaged-") != std::string::npos;
        EXPECT_TRUE(told) << "the log does not say where the copy is";
    }
}

// A damaged record as large as ten megabytes is left off the field and named in the log by
// a short excerpt, launch after launch, instead of being copied into it whole.
TEST(SaveDamage, AHugeDamagedRecordReachesTheLogAsAShortExcerpt) {
    GameRun game;
    game.CreateStore();
    game.Sqlite(
        "INSERT OR REPLACE INTO prefs VALUES('ParamNeko9', 'neko_brown_tabby,' || "
        "replace(hex(zeroblob(5000000)), '0', char(10)))");
    const auto logSize = [&] { return fs::file_size(game.saveDir() / "debug.log"); };
    const auto before = logSize();
    for (int launch = 0; launch < 2; ++launch) {
        GameResult run = game.Run({"--skip-boot", "--frames", "3", "--print-prefs"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.prefs.count("ParamNeko9"), 1u)
            << "the damaged record was dropped from the save";
    }
    EXPECT_LT(logSize() - before, 8000u);
    bool named = false;
    for (const std::string& line : game.LogLines())
        named = named || (line.find("ParamNeko9 \"neko_brown_tabby,\\x0a") != std::string::npos &&
                          line.find("(10000017 bytes)") != std::string::npos);
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace wd::scenarios
