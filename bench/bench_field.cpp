// The play field's frame without drawing: input, physics, the cats' and balloons' logic,
// animators and destruction, for 10 to 5000 walking cats and 20 balloons on the real play
// scene, beside a bare Box2D world stepping copies of the same bodies, given the moves the
// game made in the same frames ("bare"), or walked by velocity ("bare_velocity"). The
// summary after the table gives the ratios and how the cost grows with the crowd.
#include <benchmark/benchmark.h>

#include "bench/support/BareField.h"
#include "bench/support/ComparisonReporter.h"
#include "bench/support/PlayField.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/control/GlobalParam.h"

namespace wd::bench {
namespace {

constexpr int kBalloons = 20;
// Balloons drift 0.02 units a frame and leave the screen (5.6 units wide) after some 300
// frames; the ones gone are replaced this often, outside the timing.
constexpr int kFramesBetweenTopUps = 60;
// The first frames set the crowd up (Setups, first walking directions); they are not timed.
constexpr int kSettleFrames = 30;
// Every variant times the same ten seconds of play: the crowd drifts towards the edges as it
// walks, so a longer run is a different crowd.
constexpr int kTimedFrames = 600;

/// The play field with `cats` walking cats and the balloons, settled.
std::unique_ptr<PlayField> Crowd(int cats) {
    auto field = std::make_unique<PlayField>();
    field->LiftCapacity(cats, kBalloons);
    field->AddWalkingCats(cats);
    field->TopUpBalloons(kBalloons);
    field->world().Frames(kSettleFrames);
    return field;
}

/// What was simulated: a crowd that falls asleep or stops touching costs less.
void Counters(benchmark::State& state, int cats, int balloons, const b2World& world) {
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        awake += body->IsAwake() ? 1 : 0;
    state.counters["cats"] = cats;
    state.counters["balloons"] = balloons;
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["awake"] = awake;
    state.counters["contacts"] = world.GetContactCount();
    state.counters["ns_per_cat"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Frame `frame` (counted from 1) of the field, its balloons topped up after every so many.
void PlayFrame(PlayField& field, int frame) {
    field.engine().RunFixedFrame();
    if (frame % kFramesBetweenTopUps == 0) field.TopUpBalloons(kBalloons);
}

void EngineFrame(benchmark::State& state) {
    auto field = Crowd(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        field->engine().RunFixedFrame();
        if (++frame % kFramesBetweenTopUps == 0) {
            state.PauseTiming();
            field->TopUpBalloons(kBalloons);
            state.ResumeTiming();
        }
    }
    Counters(state, field->catCount(), field->balloonCount(), field->physics().world());
}

void BareFrame(benchmark::State& state) {
    auto field = Crowd(static_cast<int>(state.range(0)));
    MoveRecording moves(*field);
    BareField bare(field->physics().world(), game::GlobalParam::limits().limitRect);
    for (int frame = 1; frame <= kTimedFrames; ++frame) PlayFrame(*field, frame);
    field.reset();
    size_t frame = 0;
    for (auto _ : state) bare.Replay(moves.frames()[frame++ % moves.frames().size()]);
    Counters(state, bare.walkerCount(), 0, bare.world());
}

void BareVelocityFrame(benchmark::State& state) {
    auto field = Crowd(static_cast<int>(state.range(0)));
    BareField bare(field->physics().world(), game::GlobalParam::limits().limitRect);
    field.reset();
    for (auto _ : state) bare.WalkByVelocity();
    Counters(state, bare.walkerCount(), 0, bare.world());
}

void Crowds(benchmark::internal::Benchmark* b) {
    for (int n : {10, 100, 1000, 5000}) b->Arg(n);
    b->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(kTimedFrames);
}

BENCHMARK(EngineFrame)->Name("field/engine")->Apply(Crowds);
BENCHMARK(BareFrame)->Name("field/bare")->Apply(Crowds);
BENCHMARK(BareVelocityFrame)->Name("field/bare_velocity")->Apply(Crowds);

}  // namespace
}  // namespace wd::bench

int main(int argc, char** argv) { return wd::bench::ComparisonReporter::Main(argc, argv); }
