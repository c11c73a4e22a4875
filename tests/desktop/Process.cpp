/*
 * Forks a child, prepares its environment, folder and output there, and replaces it with the
 * wanted program, while the parent keeps the pid. Wait polls that pid and stores the exit code
 * once the child is reaped; Signal and the destructor consult the stored code before touching the
 * pid. RunProcess ties this together and reads the captured files back.
 */
#include "tests/desktop/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/TempFolder.h"

namespace wd::desktop {

namespace {

void RedirectTo(const std::filesystem::path& file, int fd) {
    const int target =
        ::open(file.empty() ? "/dev/null" : file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (target < 0 || ::dup2(target, fd) < 0) _exit(127);
    ::close(target);
}

// A child killed by SIGKILL (9) gives 128 + 9 = 137, as a shell reports it.
int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

Process::Process(const ProcessSpec& spec) {
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ != 0) return;
    // A child of its own process group, so that a signal meant for it reaches only it.
    ::setpgid(0, 0);
    for (const auto& [name, value] : spec.env) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // The folder changes before the redirections, so relative output paths resolve inside workDir.
    if (!spec.workDir.empty() && ::chdir(spec.workDir.c_str()) != 0) _exit(127);
    RedirectTo(spec.outFile, STDOUT_FILENO);
    RedirectTo(spec.errFile, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : spec.argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    // Reached only when exec failed. _exit skips the exit handlers and stdio buffers copied from
    // the parent, which would otherwise run or be written twice.
    _exit(127);
}

Process::~Process() {
    if (exitCode_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // SIGKILL alone would leave a zombie; waiting reaps it.
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

void Process::Signal(int signal) const {
    // Once reaped, the pid may be reused by an unrelated process, so nothing is sent.
    if (!exitCode_) ::kill(pid_, signal);
}

std::optional<int> Process::Wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!exitCode_) {
        int status = 0;
        // WNOHANG returns 0 while the child runs. The check precedes the deadline test, so even a
        // wait of 0 seconds notices a finished child.
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            exitCode_ = ExitCodeOf(status);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return exitCode_;
}

ProcessResult RunProcess(ProcessSpec spec, double seconds) {
    const test::TempFolder capture;
    if (spec.outFile.empty()) spec.outFile = capture / "out.txt";
    if (spec.errFile.empty()) spec.errFile = capture / "err.txt";
    ProcessResult result;
    {
        Process process(spec);
        // On a timeout the result is -1, and the end of this block kills the child before its
        // output is read.
        result.exitCode = process.Wait(seconds).value_or(-1);
    }
    result.out = ReadFile(spec.outFile);
    result.err = ReadFile(spec.errFile);
    return result;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int TimesIn(const std::string& text, const std::string& phrase) {
    int n = 0;
    // Advancing by one counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1))
        ++n;
    return n;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

}  // namespace wd::desktop
