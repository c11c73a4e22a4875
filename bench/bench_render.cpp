// 1000 animated sprites at 1080 x 1920 into a render texture, headless (SDL's offscreen
// driver, Mesa): walking cats and foxes on the field layer, balloons above, sparkles on top,
// each moving and stepping through its walk frames every frame. Drawn three ways in one run:
//   render/batch   the engine's SpriteBatch, sprites submitted directly;
//   render/scene   SpriteRenderer components in a scene, drawn by Renderer::RenderToTexture;
//   render/bare    the same quads by hand: one vertex upload, one glDrawElements, a minimal
//                  shader: the least any sprite renderer can do.
// Every way draws each sprite over its trimmed quad, as the game does.
// And whole frames of the real play field (render/playfield): walking cats and 20 balloons,
// logic, physics and drawing, at 540 x 960 and 1080 x 1920.
// Every frame ends with a one-pixel read-back, so the GPU's work is inside the time.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BareQuads.h"
#include "bench/support/ComparisonReporter.h"
#include "bench/support/GameWorld.h"
#include "bench/support/PlayField.h"
#include "content/GameAssets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Camera2D.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace wd::bench {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 1000;

/// One kind of moving picture: its walk frames and the layer it is drawn on.
struct Look {
    std::vector<const Sprite*> frames;
    const char* layer;
};

/// A sprite's place and motion; the frame it shows follows from the time.
struct Mover {
    const Look* look;
    Vec2 start, velocity;
    int order;
};

std::vector<const Sprite*> Frames(content::GameAssets& assets, const std::string& prefix,
                                  int count) {
    std::vector<const Sprite*> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(&assets.SpriteNamed(prefix + std::to_string(i)));
    return frames;
}

class Crowd {
public:
    explicit Crowd(content::GameAssets& assets)
        : looks_{{Frames(assets, "neko_walk_left_", 4), "Field"},
                 {Frames(assets, "fox_walk_down_", 4), "Field"},
                 {Frames(assets, "balloon_pink_burst_", 4), "Balloon"},
                 {Frames(assets, "star_", 4), "Effect"}} {
        // 60% cats, 20% foxes, 15% balloons, 5% sparkles.
        const int share[] = {600, 200, 150, 50};
        int made = 0;
        for (int kind = 0; kind < 4; ++kind)
            for (int i = 0; i < share[kind]; ++i, ++made) {
                const float a =
                    static_cast<float>(made) * 2.399963f;  // golden angle: an even spread
                const float r = std::sqrt(static_cast<float>(made) / kSprites);
                movers_.push_back({&looks_[static_cast<size_t>(kind)],
                                   {2.6f * r * std::cos(a), 4.8f * r * std::sin(a)},
                                   {0.5f * std::cos(3 * a), 0.5f * std::sin(3 * a)},
                                   made % 7});
            }
    }
    const std::vector<Mover>& movers() const { return movers_; }

    /// Where mover `m` is at `t` seconds (bouncing inside the view) and which frame it shows.
    static Vec2 Position(const Mover& m, float t) {
        const auto bounce = [](float x, float half) {
            const float span = 4 * half;
            float u = std::fmod(x + half, span);
            if (u < 0) u += span;
            return u < 2 * half ? u - half : 3 * half - u;
        };
        return {bounce(m.start.x + m.velocity.x * t, 2.8f),
                bounce(m.start.y + m.velocity.y * t, 5.0f)};
    }
    static const Sprite& FrameAt(const Mover& m, float t, size_t index) {
        const size_t n = m.look->frames.size();
        return *m.look->frames[(static_cast<size_t>(t * 8) + index) % n];
    }

private:
    std::vector<Look> looks_;
    std::vector<Mover> movers_;
};

/// The GL context, the target and the game's assets and layers, made once for the run.
struct Stage {
    Stage()
        : gl(GlContext::Headless(kWidth, kHeight)),
          world(kWidth, kHeight),
          renderer(world.InstallRenderer()),
          target(kWidth, kHeight),
          crowd(content::AssetsOf(world.engine())) {
        view.SetScreenSize(kWidth, kHeight);
    }
    std::unique_ptr<GlContext> gl;
    GameWorld world;
    Renderer& renderer;
    RenderTexture target;
    Crowd crowd;
    Camera2D view;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

/// Waits for the frame drawn into the bound target of that size (llvmpipe draws lazily).
void ReadOnePixel(int width = kWidth, int height = kHeight) {
    std::uint8_t pixel[4];
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
}

void BatchFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    SortingLayers& layers = SortingLayers::Of(stage.world.engine());
    SpriteBatch& batch = stage.renderer.batch();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        stage.target.Clear(Color::Bytes(250, 226, 205));
        batch.Begin(stage.view.ViewProjection());
        size_t i = 0;
        for (const Mover& m : stage.crowd.movers()) {
            const Vec2 p = Crowd::Position(m, t);
            batch.SubmitSprite(Crowd::FrameAt(m, t, i++), Affine2D::Compose(p, 0, {1, 1}),
                               Color::White(), m.velocity.x > 0, false, nullptr,
                               {layers.IndexOf(m.look->layer), m.order, 0});
        }
        batch.End();
        ReadOnePixel();
    }
    state.counters["draw_calls"] = batch.LastFrame().drawCalls;
    state.counters["quads"] = batch.LastFrame().quads;
}

void SceneFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    Engine& engine = stage.world.engine();
    engine.scenes().Register("RenderBench", [](Scene& scene) {
        SceneObject& cam = scene.CreateObject("Main Camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetMain(true);
    });
    Scene& scene = engine.StartScene("RenderBench");
    std::vector<SpriteRenderer*> sprites;
    for (const Mover& m : stage.crowd.movers()) {
        auto& sprite = scene.CreateObject("Sprite").AddComponent<SpriteRenderer>();
        sprite.SetSortingLayerName(m.look->layer);
        sprite.SetSortingOrder(m.order);
        sprite.SetFlipX(m.velocity.x > 0);
        sprites.push_back(&sprite);
    }
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        size_t i = 0;
        for (const Mover& m : stage.crowd.movers()) {
            SpriteRenderer& sprite = *sprites[i];
            const Vec2 p = Crowd::Position(m, t);
            sprite.transform().SetPosition({p.x, p.y, 0});
            sprite.SetSprite(&Crowd::FrameAt(m, t, i++));
        }
        stage.renderer.RenderToTexture(engine, stage.target);
        ReadOnePixel();
    }
    state.counters["draw_calls"] = stage.renderer.batch().LastFrame().drawCalls;
    state.counters["quads"] = stage.renderer.batch().LastFrame().quads;
}

void BareFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    BareQuads bare(kSprites);
    const Texture& sheet = stage.crowd.movers().front().look->frames.front()->GetTexture();
    std::vector<BareQuads::Vertex> vertices(static_cast<size_t>(kSprites) * 4);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        stage.target.Clear(Color::Bytes(250, 226, 205));
        size_t i = 0;
        for (const Mover& m : stage.crowd.movers()) {
            const Sprite& frame = Crowd::FrameAt(m, t, i);
            const Vec2 p = Crowd::Position(m, t);
            const Vec2 lo = frame.DrawnLocalMin(), hi = frame.DrawnLocalMax(),
                       uvLo = frame.DrawnUvMin(), uvHi = frame.DrawnUvMax();
            BareQuads::Vertex* v = &vertices[i++ * 4];
            v[0] = {p.x + lo.x, p.y + lo.y, uvLo.x, uvLo.y};
            v[1] = {p.x + hi.x, p.y + lo.y, uvHi.x, uvLo.y};
            v[2] = {p.x + hi.x, p.y + hi.y, uvHi.x, uvHi.y};
            v[3] = {p.x + lo.x, p.y + hi.y, uvLo.x, uvHi.y};
        }
        bare.Draw(vertices, sheet.Handle(), stage.view.ViewProjection());
        ReadOnePixel();
    }
    state.counters["draw_calls"] = 1;
    state.counters["quads"] = kSprites;
}

/// Real play at a screen of `height` pixels (9:16), `cats` walking cats and `balloons` in flight:
/// logic, physics and drawing into a target of the screen's size, then a one-pixel read-back.
/// Beside the mean, the 95th percentile of the frames (a frame that misses its slot is what
/// a player sees), and the draw calls of the last frame.
void PlayFieldFrame(benchmark::State& state) {
    TheStage();  // the GL context
    const int cats = static_cast<int>(state.range(0));
    const int balloons = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));
    const int width = height * 9 / 16;
    PlayField field(true, width, height);
    RenderTexture target(width, height);
    field.LiftCapacity(cats, balloons);
    field.AddWalkingCats(cats);
    field.TopUpBalloons(balloons);
    field.world().Frames(30);
    Renderer& renderer = *field.engine().services().Find<Renderer>();
    renderer.RenderToTexture(field.engine(), target);  // the first drawing decodes the sheets
    ReadOnePixel(width, height);
    std::vector<double> frames;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        field.engine().RunFixedFrame();
        renderer.RenderToTexture(field.engine(), target);
        ReadOnePixel(width, height);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (++frame % 60 == 0) {
            state.PauseTiming();
            field.TopUpBalloons(balloons);
            state.ResumeTiming();
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["draw_calls"] = renderer.batch().LastFrame().drawCalls;
    state.counters["quads"] = renderer.batch().LastFrame().quads;
}

void Sprites(benchmark::internal::Benchmark* b) {
    b->Arg(kSprites)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK(BatchFrame)->Name("render/batch")->Apply(Sprites);
BENCHMARK(SceneFrame)->Name("render/scene")->Apply(Sprites);
BENCHMARK(BareFrame)->Name("render/bare")->Apply(Sprites);
// {cats, balloons, screen height}: a player's field (30 cats, the few balloons in flight at a
// time) at 540 x 960 and at 1080 x 1920, and a thousand cats.
BENCHMARK(PlayFieldFrame)
    ->Name("render/playfield")
    ->Args({30, 3, 960})
    ->Args({30, 3, 1920})
    ->Args({1000, 3, 960})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace wd::bench

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return wd::bench::ComparisonReporter::Main(argc, argv);
}
