#pragma once
// Runs the real whiskerdrift binary headless on a save folder of its own and reads back what
// it left: its output, exit code, preferences, analytics lines and debug log.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/scenarios/SceneDump.h"
#include "tests/support/TempFolder.h"

namespace wd::scenarios {

struct GameResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    /// The key=value lines between prefs-begin and prefs-end of the last dump.
    std::map<std::string, std::string> prefs;
    /// Every dump in order (the last one is `prefs`).
    std::vector<std::map<std::string, std::string>> prefDumps;
    /// state=NAME lines in order.
    std::vector<std::string> states;
    /// Every print-scene dump in order.
    std::vector<SceneDump> scenes;
};

/// Whether a preferences dump counts any kind met: something burst and brought it.
bool AnythingCounted(const std::map<std::string, std::string>& prefs);

/// The first steps of a first launch up to the play field: the title, the start button, the
/// how-to dialog and its OK button. Seeds chosen for what they bring assume exactly these.
inline constexpr const char* kFirstLaunchToField =
    "wait-for StartButton 2\n"
    "press StartButton\n"
    "wait-for OkButton 2\n"
    "press OkButton\n";

class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::filesystem::path& saveDir() const { return saveDir_; }
    const std::filesystem::path& workDir() const { return work_.Path(); }

    /// Runs the game with `--headless --save-dir <its folder>` and the given arguments, on a
    /// small 270x480 screen unless they name a `--screen`.
    GameResult Run(const std::vector<std::string>& args) const;
    /// The same, ended by SIGKILL once `after` has passed (unless it ended by itself before);
    /// the result holds what it wrote until then.
    GameResult RunKilledAfter(const std::vector<std::string>& args,
                              std::chrono::microseconds after) const;
    /// The game run by this test program itself, in a forked copy of it, on the command line
    /// Run would give the binary: `play` sets up what it needs in the copy (a hook on the
    /// store), runs the game and returns its exit code.
    using InProcess = std::function<int(const std::vector<std::string>& argv)>;
    GameResult RunInProcess(const std::vector<std::string>& args, const InProcess& play) const;
    /// Writes `script` to a file in the work folder and runs it with the given arguments.
    GameResult RunScript(const std::string& script, std::vector<std::string> args = {}) const;

    /// Starts the game once for a frame, so that the store exists and is no longer fresh
    /// (a fresh store is cleared at start-up, which would wipe anything seeded into it).
    void CreateStore() const;

    /// Creates the store and fills its first `cats` cat slots with orange tabbies of the
    /// normal size, as a player's full meadow.
    void SeedMeadow(int cats) const;

    /// Lines of analytics.jsonl and debug.log in the save folder.
    std::vector<std::string> AnalyticsLines() const;
    std::vector<std::string> LogLines() const;
    /// Runs sqlite3 on the store (to seed or read it the way a person would).
    std::string Sqlite(const std::string& sql) const;

private:
    GameResult RunUntil(const std::vector<std::string>& args,
                        std::optional<std::chrono::microseconds> killAfter,
                        const InProcess& inChild = nullptr) const;

    test::TempFolder work_;
    std::filesystem::path saveDir_;
};

}  // namespace wd::scenarios
