// From start to the first play-field frame. The real binary is run as the tests run it,
// `whiskerdrift --headless --skip-boot --frames 1 --save-dir DIR`, and timed from spawn to exit
// (so the figure includes loading, the first frame and the shutdown): once on a fresh save
// folder (the first launch writes the default cats) and once on a folder used before. Then
// the same in process: the services, the scene build and its first frame.
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ComparisonReporter.h"
#include "bench/support/GameWorld.h"
#include "bench/support/TempFolder.h"

extern char** environ;

namespace wd::bench {
namespace {

/// Runs the game to its first play-field frame on `saveDir`; false if it failed.
bool RunGame(const std::string& saveDir) {
    std::vector<std::string> args{WD_GAME_BINARY, "--headless", "--skip-boot", "--frames", "1", "--save-dir", saveDir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void FirstLaunch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<TempFolder>();
        state.ResumeTiming();
        if (!RunGame(dir->Path().string())) state.SkipWithError("whiskerdrift failed");
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
}

void LaterLaunch(benchmark::State& state) {
    TempFolder dir;
    if (!RunGame(dir.Path().string())) state.SkipWithError("whiskerdrift failed");
    for (auto _ : state)
        if (!RunGame(dir.Path().string())) state.SkipWithError("whiskerdrift failed");
}

void InProcess(benchmark::State& state) {
    for (auto _ : state) {
        auto world = std::make_unique<GameWorld>(540, 960);
        world->StartPlayField();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(FirstLaunch)->Name("startup/process_first_launch")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(LaterLaunch)->Name("startup/process_later_launch")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(InProcess)->Name("startup/in_process_first_launch")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
}  // namespace wd::bench

int main(int argc, char** argv) { return wd::bench::ComparisonReporter::Main(argc, argv); }
