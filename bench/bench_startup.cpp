// From start to the first drawn play-field frame at 540 x 960, as a player waits for it.
// The real binary is run in its window on SDL's offscreen driver (Mesa's llvmpipe draws it).
// What a player waits for is startup/process_first_frame_shown: from the spawn to the first
// play-field frame presented, which the game's script says on its output, beside the yardstick
// bare_window (the same GL context, one frame presented), and the same on a long-time
// player's save, whose first frame shows a full field. The others:
// `whiskerdrift --skip-boot --frames 1 --screen 540x960 --save-dir DIR` creates its GL
// context, builds the play field, draws and presents one frame and quits, timed from spawn to
// exit, with the process's peak resident memory. Once on a fresh save folder (the first
// launch writes the default cats) and once on a folder used before; and through the boot logo
// to the play field's first drawn frame, for its peak memory. Then in process, where the wait
// goes: a GL context, the services and the renderer, the scene built, its first frame run and
// drawn into a 540 x 960 target, and a pixel read back; its repetitions find the GL driver
// already loaded and the files in memory, so it is less than a start from nothing.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ComparisonReporter.h"
#include "bench/support/GameWorld.h"
#include "bench/support/PlayField.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace wd::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// Straight into the play field, quitting after its first drawn frame.
const std::vector<std::string> kSkipBoot{"--skip-boot", "--frames", "1"};

/// `args` as the argument vector posix_spawn takes; it points into `args`.
std::vector<char*> ArgumentVector(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

/// Runs the game on `saveDir`, started and ended as `launch` says; the peak resident memory
/// in megabytes, or a negative number if it failed.
double RunGame(const std::string& saveDir, const std::vector<std::string>& launch = kSkipBoot) {
    std::vector<std::string> args{WD_GAME_BINARY, "--screen", "540x960", "--save-dir", saveDir};
    args.insert(args.end(), launch.begin(), launch.end());
    std::vector<char*> argv = ArgumentVector(args);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void FirstLaunch(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<test::TempFolder>();
        state.ResumeTiming();
        peak = RunGame(dir->Path().string());
        if (peak < 0) state.SkipWithError("whiskerdrift failed");
        state.PauseTiming();
        dir.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mb"] = peak;
}

void LaterLaunch(benchmark::State& state) {
    test::TempFolder dir;
    double peak = RunGame(dir.Path().string());
    for (auto _ : state) {
        peak = RunGame(dir.Path().string());
        if (peak < 0) state.SkipWithError("whiskerdrift failed");
    }
    state.counters["peak_rss_mb"] = peak;
}

void BootToPlayField(benchmark::State& state) {
    // The logo plays, then the play field: quits after the play field's first drawn frame.
    test::TempFolder dir;
    const std::string script = (dir.Path() / "boot.script").string();
    std::ofstream(script) << "wait-for ControlSequence 30\nframes 1\n";
    double peak = 0;
    for (auto _ : state) {
        peak = RunGame((dir.Path() / "save").string(), {"--script", script});
        if (peak < 0) state.SkipWithError("whiskerdrift failed");
    }
    state.counters["peak_rss_mb"] = peak;
}

/// Spawns `args` and waits for the first line of its standard output: milliseconds from
/// the spawn to that line, or a negative number if it failed.
double MsToFirstLine(std::vector<std::string> args) {
    int out[2];
    if (pipe(out) != 0) return -1;
    std::vector<char*> argv = ArgumentVector(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    double ms = -1;
    char c = 0;
    while (spawned == 0 && read(out[0], &c, 1) == 1) {
        if (c != '\n') continue;
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count();
        break;
    }
    close(out[0]);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    return spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

/// Times, launch after launch, the spawn to the first play-field frame presented in the
/// window, which the script says on its output once that frame has run and been shown.
void TimeFirstFrameShown(benchmark::State& state, const test::TempFolder& dir,
                         const std::string& save) {
    const std::string script = (dir.Path() / "first.script").string();
    std::ofstream(script) << "frames 1\nprint-state\n";
    const std::vector<std::string> launch{WD_GAME_BINARY, "--skip-boot", "--screen", "540x960",
                                          "--save-dir",   save,          "--script", script};
    MsToFirstLine(launch);  // a first launch may write the default cats: later ones are timed
    double total = 0;
    for (auto _ : state) {
        const double ms = MsToFirstLine(launch);
        if (ms < 0) state.SkipWithError("whiskerdrift failed");
        total += ms;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["first_frame_ms"] = total / static_cast<double>(state.iterations());
}

void FirstFrameShown(benchmark::State& state) {
    // The wait a player has, on the save a first launch left: its few default cats.
    test::TempFolder dir;
    TimeFirstFrameShown(state, dir, (dir.Path() / "save").string());
}

void FullFieldFirstFrameShown(benchmark::State& state) {
    // The same for a long-time player, whose first frame shows a full field: every cat slot
    // and every other animal's, big cats among them, so nearly every sheet of the game.
    test::TempFolder dir;
    const std::filesystem::path save = dir.Path() / "save";
    PlayField(false, kWidth, kHeight, save).SaveAFullField();
    TimeFirstFrameShown(state, dir, save.string());
    state.counters["peak_rss_mb"] = RunGame(save.string());  // of a run to its first frame
}

void BareWindowFirstFrame(benchmark::State& state) {
    // The yardstick: a program that only makes the same GL context and presents one frame.
    for (auto _ : state) {
        const double ms = MsToFirstLine({WD_BARE_WINDOW});
        if (ms < 0) state.SkipWithError("bare_window failed");
        state.SetIterationTime(ms / 1000);
    }
}

/// Milliseconds since `since`, which moves on to now.
double Lap(std::chrono::steady_clock::time_point& since) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - since).count();
    since = now;
    return ms;
}

void InProcess(benchmark::State& state) {
    // Where the wait goes, per start: the GL context, the services, the renderer (shaders,
    // the art manifest, fonts), the scene built with its first frame, and the drawing.
    double gl = 0, services = 0, renderer = 0, scene = 0, drawing = 0;
    for (auto _ : state) {
        auto lap = std::chrono::steady_clock::now();
        auto context = GlContext::Headless(kWidth, kHeight);
        gl += Lap(lap);
        auto world = std::make_unique<GameWorld>(kWidth, kHeight);
        services += Lap(lap);
        Renderer& drawer = world->InstallRenderer();
        renderer += Lap(lap);
        world->StartPlayField();
        scene += Lap(lap);
        RenderTexture target(kWidth, kHeight);
        drawer.RenderToTexture(world->engine(), target);
        std::uint8_t pixel[4];
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel[0]);
        drawing += Lap(lap);
        state.PauseTiming();
        world.reset();
        context.reset();
        state.ResumeTiming();
    }
    const auto each = [&state](double total) {
        return total / static_cast<double>(state.iterations());
    };
    state.counters["gl_ms"] = each(gl);
    state.counters["services_ms"] = each(services);
    state.counters["renderer_ms"] = each(renderer);
    state.counters["scene_ms"] = each(scene);
    state.counters["drawing_ms"] = each(drawing);
}

BENCHMARK(FirstLaunch)
    ->Name("startup/process_first_launch")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(LaterLaunch)
    ->Name("startup/process_later_launch")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BootToPlayField)
    ->Name("startup/process_boot_to_play_field")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(FirstFrameShown)
    ->Name("startup/process_first_frame_shown")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK(FullFieldFirstFrameShown)
    ->Name("startup/process_full_field_first_frame_shown")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK(BareWindowFirstFrame)
    ->Name("startup/bare_window_first_frame_shown")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2);
BENCHMARK(InProcess)
    ->Name("startup/in_process_first_drawn_frame")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

}  // namespace
}  // namespace wd::bench

int main(int argc, char** argv) {
    // The game's window, and the benchmark's own context, on Mesa without a display, unless
    // SDL_VIDEODRIVER says otherwise: the offscreen display is 1024 x 768 and the game fits its
    // window into it, so the whole-program figures at 540 x 960 are taken on Xvfb (x11).
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return wd::bench::ComparisonReporter::Main(argc, argv);
}
