/*
 * Launches the game as a child process and turns what it printed into a GameResult. The public run
 * methods all end in RunUntil, which builds the command line, has Spawn fork and wait, then parses
 * the captured output. Launches of one GameRun share its save folder, so each sees the store the
 * last one left, while the captured output is overwritten every time and therefore read into
 * memory at once. Sqlite changes the store between launches through the same Spawn.
 */
#include "tests/scenarios/GameRun.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace wd::scenarios {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened gives an empty string, so a log never written reads as no
    // lines.
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line, but blank lines in between are kept: "a\n\nb\n" gives
    // three.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Runs argv with stdout and stderr captured in files; returns the exit code. With `killAfter`
/// the run is ended by SIGKILL once that much time has passed, unless it ended before. With
/// `inChild` a forked copy of this process runs it on argv instead of the program.
int Spawn(const std::vector<std::string>& argv, const std::filesystem::path& outFile,
          const std::filesystem::path& errFile,
          std::optional<std::chrono::microseconds> killAfter = std::nullopt,
          const GameRun::InProcess& inChild = nullptr) {
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Redirected after the fork, so the test program's own stdout and stderr stay as they are.
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr))
            _exit(127);
        if (inChild) {
            const int code = inChild(argv);
            // _exit does not flush stdio buffers, so without this the end of the captured output
            // could be lost.
            std::fflush(nullptr);
            _exit(code);
        }
        std::vector<char*> args;
        // The pointers refer to the strings in argv, which outlive the exec; execvp needs the null
        // pointer added below to find the end of the list.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails, for example because the program is not found; the caller
        // then sees exit code 127.
        _exit(127);
    }
    int status = 0;
    if (killAfter) {
        const auto deadline = std::chrono::steady_clock::now() + *killAfter;
        // WNOHANG returns 0 while the child still runs, so the loop ends by itself if the child
        // exits before the deadline.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid, SIGKILL);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Reaps a child that was killed or had no deadline. If the loop has already reaped it, this
    // call fails and status keeps the value from there.
    waitpid(pid, &status, 0);
    // A run ended by a signal gives 128 plus its number: SIGKILL is 9, so a killed run returns
    // 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// work_ is declared before saveDir_ in the class and so is ready when this path is built from it.
GameRun::GameRun() : saveDir_(work_ / "save") {}

GameRun::~GameRun() {
    // Only the presence of the variable counts; even an empty value keeps the folder.
    if (std::getenv("WD_KEEP_SCENARIOS")) work_.Keep();
}

GameResult GameRun::Run(const std::vector<std::string>& args) const {
    return RunUntil(args, std::nullopt);
}

GameResult GameRun::RunKilledAfter(const std::vector<std::string>& args,
                                   std::chrono::microseconds after) const {
    return RunUntil(args, after);
}

GameResult GameRun::RunInProcess(const std::vector<std::string>& args,
                                 const InProcess& play) const {
    return RunUntil(args, std::nullopt, play);
}

GameResult GameRun::RunUntil(const std::vector<std::string>& args,
                             std::optional<std::chrono::microseconds> killAfter,
                             const InProcess& inChild) const {
    std::vector<std::string> argv = {WD_GAME_BINARY, "--headless", "--save-dir", saveDir_.string()};
    if (std::find(args.begin(), args.end(), "--screen") == args.end()) {
        argv.push_back("--screen");
        argv.push_back("270x480");
    }
    argv.insert(argv.end(), args.begin(), args.end());
    GameResult result;
    result.exitCode = Spawn(argv, work_ / "out.txt", work_ / "err.txt", killAfter, inChild);
    result.out = ReadFile(work_ / "out.txt");
    result.err = ReadFile(work_ / "err.txt");
    bool inPrefs = false;
    bool inScene = false;
    std::vector<std::string> sceneLines;
    for (const std::string& line : Lines(result.out)) {
        if (line == "scene-begin") {
            // Inside a scene every line up to scene-end belongs to the dump, even one that looks
            // like a state or a preference.
            inScene = true;
            sceneLines.clear();
        } else if (line == "scene-end") {
            inScene = false;
            result.scenes.push_back(SceneDump::Parse(sceneLines));
        } else if (inScene) {
            sceneLines.push_back(line);
        } else if (line == "prefs-begin") {
            inPrefs = true;
            // Each dump starts empty, so keys from an earlier one do not linger. If the run is
            // killed midway, prefs holds the partial dump and prefDumps does not get it.
            result.prefs.clear();
        } else if (line == "prefs-end") {
            inPrefs = false;
            result.prefDumps.push_back(result.prefs);
        } else if (inPrefs) {
            auto eq = line.find('=');
            // Splits at the first equals sign, so a value may contain more of them: a=b=c gives
            // key a and value b=c.
            result.prefs[line.substr(0, eq)] = eq == std::string::npos ? "" : line.substr(eq + 1);
        } else if (line.rfind("state=", 0) == 0) {
            result.states.push_back(line.substr(6));
        }
    }
    return result;
}

GameResult GameRun::RunScript(const std::string& script, std::vector<std::string> args) const {
    std::filesystem::path file = work_ / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(file, std::ios::binary) << script;
    args.push_back("--script");
    args.push_back(file.string());
    return Run(args);
}

void GameRun::CreateStore() const {
    GameResult created = Run({"--skip-boot", "--frames", "1"});
    if (created.exitCode != 0) throw std::runtime_error("the game did not start: " + created.err);
}

void GameRun::SeedMeadow(int cats) const {
    // Must come before the inserts, since a fresh store is cleared at start-up and would lose the
    // seeded cats.
    CreateStore();
    std::string seeding;
    // SeedMeadow(24) writes ParamNeko0 to ParamNeko23, replacing any cats the first start stored
    // in those slots.
    for (int slot = 0; slot < cats; ++slot)
        seeding += "INSERT OR REPLACE INTO prefs VALUES('ParamNeko" + std::to_string(slot) +
                   "', 'neko_orange_tabby,1,1,0,0,0');";
    Sqlite(seeding);
}

std::vector<std::string> GameRun::AnalyticsLines() const {
    return Lines(ReadFile(saveDir_ / "analytics.jsonl"));
}
std::vector<std::string> GameRun::LogLines() const {
    return Lines(ReadFile(saveDir_ / "debug.log"));
}

std::string GameRun::Sqlite(const std::string& sql) const {
    std::filesystem::path out = work_ / "sqlite.txt";
    // The SQL goes to sqlite3 as one argument without a shell, so its quotes need no escaping.
    int code =
        Spawn({"sqlite3", (saveDir_ / "prefs.sqlite3").string(), sql}, out, work_ / "sqlite.err");
    if (code != 0) throw std::runtime_error("sqlite3 failed: " + ReadFile(work_ / "sqlite.err"));
    return ReadFile(out);
}

bool AnythingCounted(const std::map<std::string, std::string>& prefs) {
    return std::any_of(prefs.begin(), prefs.end(),
                       [](const auto& e) { return e.first.rfind("GetCount", 0) == 0; });
}

}  // namespace wd::scenarios
