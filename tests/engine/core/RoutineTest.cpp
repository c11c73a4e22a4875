// Routines: waits in game time (stretched by the time scale) and in real time, stopping
// from outside, and the end of a routine whose owner is destroyed.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::test {
namespace {

// The fixture starts a scene with one plain component, which serves as the owner that each routine
// is tied to. Tests chain waits and actions into a Routine, hand it to the scene's routines() and
// step fixed frames of 1/60 s, counting frames until an action has run. Start itself already
// carries out everything up to the first wait that is not met, and frames do the rest. The
// returned handle can stop a routine and tells whether it is still running.
class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(
            "T", [this](Scene& s) { owner = &s.CreateObject("Owner").AddComponent<Component>(); });
        scene = &engine.StartScene("T");
    }
    /// Frames until `flag` turns true, at most `limit`.
    int FramesUntil(const bool& flag, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            engine.RunFixedFrame();
            if (flag) return i;
        }
        // No frame count is negative, so a flag that never turned true fails the caller's
        // comparison.
        return -1;
    }
    Engine engine;
    Scene* scene = nullptr;
    Component* owner = nullptr;
};

TEST_F(Routines, StepsBeforeTheFirstWaitRunAtOnce) {
    int steps = 0;
    scene->routines().Start(*owner, Routine().Do([&] { ++steps; }).Wait(1).Do([&] { ++steps; }));
    EXPECT_EQ(steps, 1);
}

// Half a second is 30 frames at scale 1. At scale 0.5 a frame adds only 1/120 s of game time,
// which makes 60. Real-time waits take 30 frames at any scale, even at 0, where game time stands
// still.
TEST_F(Routines, GameTimeWaitsStretchWithTimeScaleRealTimeWaitsDoNot) {
    struct Case {
        bool realtime;
        float timeScale;
        int frames;
    };
    for (const Case& c :
         {Case{false, 1, 30}, Case{false, 0.5f, 60}, Case{true, 0.5f, 30}, Case{true, 0, 30}}) {
        // A new engine for each case keeps the time scale and clocks of one case from reaching the
        // next.
        Engine e;
        e.scenes().Register("T",
                            [](Scene& s) { s.CreateObject("Owner").AddComponent<Component>(); });
        Scene& s = e.StartScene("T");
        Component& o = *s.Find("Owner")->GetComponent<Component>();
        e.time().SetTimeScale(c.timeScale);
        bool done = false;
        Routine r = c.realtime ? Routine().WaitRealtime(0.5f) : Routine().Wait(0.5f);
        s.routines().Start(o, r.Do([&] { done = true; }));
        int frames = 0;
        while (!done && frames < 200) {
            e.RunFixedFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames)
            << (c.realtime ? "real" : "game") << " time, scale " << c.timeScale;
    }
}

TEST_F(Routines, StoppedRoutineRunsNoMoreSteps) {
    int beats = 0;
    RoutineHandle h =
        scene->routines().Start(*owner, Routine().WaitFrame().Do([&] { ++beats; }).Loop());
    engine.RunFixedFrame();
    engine.RunFixedFrame();
    EXPECT_EQ(beats, 2);
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    EXPECT_FALSE(h.IsRunning());
    engine.RunFixedFrame();
    EXPECT_EQ(beats, 2);
    // Stopping a routine that has already stopped must do no harm.
    h.Stop();
}

// One beat comes from the first frame. Destroying the owner's object ends the routine at once, and
// after the next frame the scene must not count it as running any more.
TEST_F(Routines, RoutineEndsWithItsOwner) {
    int beats = 0;
    RoutineHandle h =
        scene->routines().Start(*owner, Routine().WaitFrame().Do([&] { ++beats; }).Loop());
    engine.RunFixedFrame();
    scene->DestroyNow(owner->object());
    EXPECT_FALSE(h.IsRunning());
    engine.RunFixedFrame();
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(scene->routines().runningCount(), 0u);
}

// The first check happens inside Start, then one in each frame, so the third check, which
// succeeds, falls in frame 2.
TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    int checks = 0;
    bool done = false;
    scene->routines().Start(
        *owner, Routine().WaitUntil([&] { return ++checks >= 3; }).Do([&] { done = true; }));
    EXPECT_EQ(FramesUntil(done), 2);
    EXPECT_EQ(checks, 3);
}

// The outer wait ends in frame 15 and the inner one needs 15 more. If the frame that started the
// inner routine also counted towards its wait, the total would be 29 instead of 30.
TEST_F(Routines, RoutineStartedByARoutineWaitsItsOwnTime) {
    bool inner = false;
    scene->routines().Start(*owner, Routine().Wait(0.25f).Do([&] {
        scene->routines().Start(*owner, Routine().Wait(0.25f).Do([&] { inner = true; }));
    }));
    EXPECT_EQ(FramesUntil(inner), 30);
}

}  // namespace
}  // namespace wd::test
