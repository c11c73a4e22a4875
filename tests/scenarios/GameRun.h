#pragma once
// Runs the real whiskerdrift binary headless on a save folder of its own and reads back what
// it left: its output, exit code, preferences, analytics lines and debug log.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wd::scenarios {

struct GameResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    /// The key=value lines between prefs-begin and prefs-end of the last dump.
    std::map<std::string, std::string> prefs;
    /// state=NAME lines in order.
    std::vector<std::string> states;
};

class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::filesystem::path& saveDir() const { return saveDir_; }
    const std::filesystem::path& workDir() const { return workDir_; }

    /// Runs the game with `--headless --save-dir <its folder>` and the given arguments.
    GameResult Run(const std::vector<std::string>& args) const;
    /// Writes `script` to a file in the work folder and runs it with the given arguments.
    GameResult RunScript(const std::string& script, std::vector<std::string> args = {}) const;

    /// Lines of analytics.jsonl and debug.log in the save folder.
    std::vector<std::string> AnalyticsLines() const;
    std::vector<std::string> LogLines() const;
    /// Runs sqlite3 on the store (to seed or read it the way a person would).
    std::string Sqlite(const std::string& sql) const;

private:
    std::filesystem::path workDir_;
    std::filesystem::path saveDir_;
};

}  // namespace wd::scenarios
