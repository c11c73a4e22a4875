// The one random generator: same seed, same draws; integer ranges never give their top,
// float ranges give both ends; and a headless run with a seed plays out the same twice.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::test {
namespace {

// These tests check the random generator by itself and then through whole engine runs. The first
// group draws many values from fixed seeds and checks repeatability, coverage of integer ranges
// and the bounds of float ranges. HeadlessRun then lets components draw from the engine's single
// generator while objects appear and vanish, so equal results also depend on a stable tick order.
// The last test pins down how far a fixed frame moves the clocks.
TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a(42), b(42), c(43);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differences += x != c.Range(0, 1000);
        EXPECT_EQ(a.Value(), b.Value());
    }
    // Two independent draws from 1000 values agree about once in 1000 tries, so some 999
    // differences are expected and 900 leaves wide room.
    EXPECT_GT(differences, 900);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
}

TEST(Random, IntegerRangesCoverEveryValueButTheTop) {
    struct Case {
        int min, max;
    };
    Random r(1);
    for (const Case& c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}, Case{INT_MIN, INT_MIN + 4},
                          Case{INT_MAX - 3, INT_MAX}}) {
        // The bounds are widened before subtracting, so a span too large for int could not
        // overflow. {INT_MIN, INT_MIN + 4} gives four counters, indexed 0 to 3.
        std::vector<int> seen(static_cast<size_t>(static_cast<long long>(c.max) - c.min), 0);
        for (int i = 0; i < 4000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max) << "the top of [" << c.min << ", " << c.max << ") came out";
            ++seen[static_cast<size_t>(static_cast<long long>(v) - c.min)];
        }
        for (int count : seen) EXPECT_GT(count, 0) << "[" << c.min << ", " << c.max << ")";
    }
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(4, 2), 4);
}

TEST(Random, ValueReachesBothEndsOfZeroToOne) {
    Random r(2024);
    float lo = 1, hi = 0;
    long long draws = 0;
    // Runs until both exact ends have come up, with a cap of 2^27 draws so that an end never
    // reached fails the test instead of hanging it.
    while ((lo > 0 || hi < 1) && draws < (1LL << 27)) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ++draws;
    }
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 1.0f) << "after " << draws << " draws";
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    struct Case {
        float min, max;
    };
    Random r(3);
    for (const Case& c :
         {Case{-1, 1}, Case{0.1f, 0.3f}, Case{2, -2}, Case{1e-8f, 1e8f}, Case{3, 3}}) {
        // {2, -2} is given in reverse, so the bounds are sorted before comparing.
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 100000; ++i) {
            float v = r.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

// A small world of wanderers that draw from the engine's generator every frame.
struct Wanderer : Component {
    // Each tick makes three draws from the shared generator, so a change in tick order or in the
    // number of draws alters everything after it. Destroy takes effect only at the end of the
    // frame, so a wanderer that is going still makes its last draw and may spawn another.
    void Tick() override {
        Vec3 p = transform().localPosition();
        p.x += engine().random().Range(-1.0f, 1.0f) * engine().time().deltaTime();
        transform().SetLocalPosition(p);
        if (engine().random().Range(0, 100) == 0) scene().Destroy(object());
        if (engine().random().Range(0, 50) == 0)
            scene().CreateObject("Wanderer").AddComponent<Wanderer>();
    }
};

// Seeds before the scene starts, so no draw is made from an unseeded state. The result lists x
// positions in visiting order, so comparing two runs also compares how many objects survived and
// their order.
std::vector<float> HeadlessRun(std::uint64_t seed, int frames) {
    Engine e;
    e.random().Seed(seed);
    e.scenes().Register("T", [](Scene& s) {
        for (int i = 0; i < 20; ++i) s.CreateObject("Wanderer").AddComponent<Wanderer>();
    });
    Scene& s = e.StartScene("T");
    for (int i = 0; i < frames; ++i) e.RunFixedFrame();
    std::vector<float> xs;
    s.Visit([&](SceneObject& o) {
        xs.push_back(o.transform().position().x);
        return true;
    });
    return xs;
}

TEST(HeadlessRun, SameSeedSameOutcome) {
    EXPECT_EQ(HeadlessRun(99, 300), HeadlessRun(99, 300));
    EXPECT_NE(HeadlessRun(99, 300), HeadlessRun(100, 300));
}

// 120 frames of 1/60 s make 2 s on both clocks. The frame count of exactly 120 shows that starting
// the scene does not count as a frame.
TEST(HeadlessRun, FixedFramesAdvanceTimeBySixtiethsInBothClocks) {
    Engine e;
    e.scenes().Register("T", [](Scene&) {});
    e.StartScene("T");
    for (int i = 0; i < 120; ++i) e.RunFixedFrame();
    EXPECT_NEAR(e.time().time(), 2.0, 1e-4);
    EXPECT_NEAR(e.time().realtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(e.time().deltaTime(), 1.0f / 60.0f);
    EXPECT_EQ(e.time().frameCount(), 120);
}

}  // namespace
}  // namespace wd::test
