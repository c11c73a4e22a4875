#pragma once
// Starts programs the way a desktop or a shell would for the desktop tests: with a chosen
// environment and working folder, output captured in files, stopped by a signal or a
// deadline. Used for the game itself and for Xvfb, the window manager and xdotool.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wd::desktop {

struct ProcessSpec {
    std::vector<std::string> argv;
    /// Variables to set (a value) or remove (nothing) on top of this process's environment.
    std::map<std::string, std::optional<std::string>> env;
    /// Empty: this process's working folder.
    std::filesystem::path workDir;
    /// Where stdout and stderr go; empty: discarded.
    std::filesystem::path outFile, errFile;
};

class Process {
public:
    explicit Process(const ProcessSpec& spec);
    /// Ends a process still running with SIGKILL, so no test leaves one behind.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    void Signal(int signal) const;
    /// The exit code (128 + signal when killed by one), or nothing when it still runs after
    /// `seconds`.
    std::optional<int> Wait(double seconds);

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

struct ProcessResult {
    int exitCode = -1;  // -1: killed at the deadline
    std::string out, err;
};

/// Runs to the end (at most `seconds`) with output captured.
ProcessResult RunProcess(ProcessSpec spec, double seconds = 120);

std::string ReadFile(const std::filesystem::path& file);
/// How many times `phrase` occurs in `text`.
int TimesIn(const std::string& text, const std::string& phrase);
/// Whether a program of that name is on PATH.
bool OnPath(const std::string& program);

}  // namespace wd::desktop
