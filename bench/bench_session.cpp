// A player's session at 540 x 960, every frame run at the fixed step and drawn with GL
// (SDL's offscreen driver, Mesa's llvmpipe) into a target of the screen's size, a pixel read
// back so that the drawing is inside the frame's time. Balloons come as in the game, one is
// let go every three seconds, so cats land, walk and effects play.
//   session/from_boot  the game as it starts: the boot logo, the play scene taking over
//                      behind the captured logo, the title, Start as a returning player
//                      presses it, then play;
//   session/skip_boot  the play field started as --skip-boot does, timed from play on;
//   session/from_boot_paced  the first with ten minutes of play, each frame shown at the
//                      first 60 Hz refresh after it is done, as a window with vsync shows it.
// Reported: the median frame, the 95th percentile, the slowest frame and the ratio of it to
// the median, and the frames over twice the median, after the first frame; the same in the
// drawing thread's CPU time; in the paced run, how long each frame was shown. With
// WD_SLOWEST=N the N slowest frames are listed on stderr with what the game was showing.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/ComparisonReporter.h"
#include "bench/support/DisplayClock.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/GameWorld.h"
#include "bench/support/PlayField.h"
#include "content/FlowAnimator.h"
#include "content/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/control/ControlSequence.h"

namespace wd::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// A balloon is let go this often, in frames.
constexpr int kTapEvery = 180;
/// The logo, the take-over and the title take a few seconds; a run that is not playing after
/// this many frames has lost its way.
constexpr int kFramesToPlay = 60 * 60;
constexpr double kRefreshesPerSecond = 60;

/// Draws the frame just run and waits for it (llvmpipe draws lazily).
void Draw(Engine& engine, RenderTexture& target) {
    engine.services().Find<Renderer>()->RenderToTexture(engine, target);
    std::uint8_t pixel[4];
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
}

void PrintSlowest(const FrameTimes& times, std::size_t from, const std::string& name) {
    if (const char* count = ::getenv("WD_SLOWEST")) times.PrintSlowest(from, std::atoi(count));
    if (const char* folder = ::getenv("WD_FRAME_TRACE")) {
        if (!times.WriteTrace(std::string(folder) + "/" + name + ".txt"))
            std::fprintf(stderr, "cannot write the frame trace into %s\n", folder);
    }
}

void SkipBoot(benchmark::State& state) {
    auto gl = GlContext::Headless(kWidth, kHeight);
    const int frames = static_cast<int>(state.range(0)) * 60;
    PlayField field(true, kWidth, kHeight);
    RenderTexture target(kWidth, kHeight);
    field.StartSpawning();
    FrameTimes times;
    for (auto _ : state) {
        for (int frame = 0; frame < frames; ++frame) {
            times.Begin();
            if (frame % kTapEvery == kTapEvery - 1) field.TapOldestBalloon();
            field.engine().RunFixedFrame();
            Draw(field.engine(), target);
            times.End("Game");
        }
    }
    times.Report(state, 1);
    PrintSlowest(times, 1, "skip_boot");
}

/// The flow animator once the play scene has taken over, else null.
Animator* Flow(Engine& engine) {
    SceneObject* hub = engine.Find("ControlSequence", true);
    return hub ? hub->GetComponent<Animator>() : nullptr;
}

void FromBoot(benchmark::State& state, bool paced) {
    auto gl = GlContext::Headless(kWidth, kHeight);
    const int playFrames = static_cast<int>(state.range(0)) * 60;
    GameWorld world(kWidth, kHeight);
    world.InstallRenderer();
    Engine& engine = world.engine();
    RenderTexture target(kWidth, kHeight);
    FrameTimes times;
    DisplayClock display(kRefreshesPerSecond);
    for (auto _ : state) {
        engine.StartScene(content::kBootSceneName);
        int played = 0, frame = 0;
        bool started = false;
        for (; played < playFrames; ++frame) {
            if (frame - played > kFramesToPlay) {
                state.SkipWithError("the game never reached play");
                return;
            }
            times.Begin();
            Animator* flow = Flow(engine);
            const std::string screen = flow ? flow->currentStateName() : std::string("Boot");
            if (screen == "Title" && !started) {
                // A returning player, who has seen how to play, presses Start.
                flow->SetInteger("HowTo", 1);
                flow->SetTrigger(content::kStartTrigger);
                started = true;
            }
            if (screen == "Game" && ++played % kTapEvery == 0) {
                if (auto* hub =
                        engine.Find("ControlSequence", true)->GetComponent<game::ControlSequence>())
                    TapOldestBalloon(*hub);
            }
            engine.RunFixedFrame();
            Draw(engine, target);
            times.End(screen);
            if (paced) times.ShownFor(display.WaitForRefresh());
        }
    }
    times.Report(state, 1);
    PrintSlowest(times, 1, paced ? "from_boot_paced" : "from_boot");
}

// Seconds of play: three minutes, or ten paced as a display shows them.
BENCHMARK_CAPTURE(FromBoot, unpaced, false)
    ->Name("session/from_boot")
    ->Arg(180)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FromBoot, paced, true)
    ->Name("session/from_boot_paced")
    ->Arg(600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SkipBoot)
    ->Name("session/skip_boot")
    ->Arg(180)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace wd::bench

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return wd::bench::ComparisonReporter::Main(argc, argv);
}
