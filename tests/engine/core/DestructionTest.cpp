// When destroyed objects go: at the end of the frame, after a delay in game time, or at
// once; and what handles and parents see of it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Probe.h"

namespace wd::test {
namespace {

using Lines = std::vector<std::string>;

// The fixture builds a scene with a Folder that holds A, B and C, each carrying a Probe that
// writes its steps into one shared log. SetUp runs one frame and then clears the log, so a test
// sees just what its own destruction causes. Each test destroys something directly, from a Tick
// hook or from OnDestroy, runs frames, and then checks three things: the handles, the parent's
// children and the log. The raw folder pointer does not notice destruction, so a test that
// destroys Folder must watch it through a Ref.
class Destruction : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register("T", [this](Scene& s) {
            SceneObject& folder = s.CreateObject("Folder");
            for (const char* name : {"A", "B", "C"}) {
                SceneObject& o = s.CreateObject(name, &folder);
                o.AddComponent<Probe>(log, name);
            }
        });
        scene = &engine.StartScene("T");
        folder = scene->Find("Folder");
        engine.RunFixedFrame();
        log.clear();
    }
    Probe& ProbeOf(const char* name) { return *folder->FindChild(name)->GetComponent<Probe>(); }

    Log log;  // outlives the engine: destruction still writes to it
    Engine engine;
    Scene* scene = nullptr;
    SceneObject* folder = nullptr;
};

// A ticks before B, so the request is made while B's tick is still to come. The handle stays valid
// right after the call, B ticks once more, and only after the frame do OnHidden and OnDestroy
// appear in the log.
TEST_F(Destruction, DestroyDuringTickTakesEffectAtTheEndOfTheFrame) {
    Ref<SceneObject> b = folder->FindChild("B");
    bool aliveAfterCall = false;
    ProbeOf("A").onTick = [&](Probe& self) {
        self.scene().Destroy(*b);
        aliveAfterCall = static_cast<bool>(b);
    };
    engine.RunFixedFrame();
    EXPECT_TRUE(aliveAfterCall);
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"A", "B", "C"})) << "B still ticks in its last frame";
    EXPECT_FALSE(b);
    EXPECT_EQ(folder->transform().childCount(), 2);
    EXPECT_EQ(folder->FindChild("B"), nullptr);
    EXPECT_EQ(TagsOf(log, "OnHidden"), (Lines{"B"}));
    EXPECT_EQ(TagsOf(log, "OnDestroy"), (Lines{"B"}));
}

// Unlike Destroy, this takes B out while the tick phase is still running, so the loop over
// components must cope with an entry that vanishes ahead of it. C, which comes after B, must still
// get its tick.
TEST_F(Destruction, DestroyNowIsImmediateAndLeavesTheParentAtOnce) {
    Ref<SceneObject> b = folder->FindChild("B");
    Ref<Probe> bProbe = &ProbeOf("B");
    ProbeOf("A").onTick = [&](Probe& self) {
        if (b) self.scene().DestroyNow(*b);
    };
    engine.RunFixedFrame();
    EXPECT_FALSE(b);
    EXPECT_FALSE(bProbe);
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"A", "C"}));
    EXPECT_EQ(folder->transform().childCount(), 2);
}

TEST_F(Destruction, DelayedDestroyCountsGameTimeSoTimeScaleStretchesIt) {
    Ref<SceneObject> a = folder->FindChild("A");
    scene->Destroy(*a, 0.5f);
    engine.time().SetTimeScale(0.5f);
    for (int i = 0; i < 59; ++i) engine.RunFixedFrame();
    EXPECT_TRUE(a) << "only 0.49 game seconds have passed";
    engine.RunFixedFrame();
    EXPECT_FALSE(a);
}

TEST_F(Destruction, DelayedDestroyHappensInTheFrameItFallsDue) {
    Ref<SceneObject> a = folder->FindChild("A");
    scene->Destroy(*a, 1.0f);
    for (int i = 0; i < 59; ++i) engine.RunFixedFrame();
    EXPECT_TRUE(a);
    engine.RunFixedFrame();
    EXPECT_FALSE(a) << "60 frames of 1/60 s make one second";
}

// Destroying Folder alone must also end C, two levels below the scene's root list. Both handles
// hold until the frame ends, then read null.
TEST_F(Destruction, DestroyingAParentTakesItsSubtreeAndHandlesReadNull) {
    Ref<Probe> c = &ProbeOf("C");
    Ref<SceneObject> f = folder;
    scene->Destroy(*folder);
    EXPECT_TRUE(c);
    engine.RunFixedFrame();
    EXPECT_FALSE(c);
    EXPECT_FALSE(f);
    EXPECT_EQ(c.Get(), nullptr);
    EXPECT_EQ(scene->Find("Folder"), nullptr);
    EXPECT_TRUE(scene->roots().empty());
    EXPECT_EQ(TagsOf(log, "OnDestroy").size(), 3u);
}

// C's destruction is requested while the end of the frame is already destroying A. The pending
// work must therefore be taken up again until none is left, or C would survive into the next
// frame.
TEST_F(Destruction, ObjectDestroyedInOnDestroyStillGoesThisFrame) {
    Ref<SceneObject> c = folder->FindChild("C");
    struct Chain : Component {
        Ref<SceneObject> next;
        void OnDestroy() override {
            if (next) scene().Destroy(*next);
        }
    };
    SceneObject& a = *folder->FindChild("A");
    a.AddComponent<Chain>().next = c;
    scene->Destroy(a);
    engine.RunFixedFrame();
    EXPECT_FALSE(c);
}

// KeepAcrossLoads moves the object into the kept scene, yet the request goes through the scene
// that created it.
TEST_F(Destruction, AnObjectOfTheKeptSceneCanBeDestroyedFromTheActiveScene) {
    SceneObject& keeper = scene->CreateObject("Keeper");
    engine.KeepAcrossLoads(keeper);
    Ref<SceneObject> k = &keeper;
    scene->Destroy(keeper);
    engine.RunFixedFrame();
    EXPECT_FALSE(k);
    EXPECT_TRUE(engine.keptScene().roots().empty());
}

TEST_F(Destruction, ManyChildrenGoInOneFrame) {
    SceneObject& big = scene->CreateObject("Big");
    std::vector<Ref<SceneObject>> kids;
    for (int i = 0; i < 4000; ++i) kids.emplace_back(&scene->CreateObject("Kid", &big));
    for (int i = 0; i < 4000; i += 2) scene->Destroy(*kids[static_cast<size_t>(i)]);
    engine.RunFixedFrame();
    EXPECT_EQ(big.transform().childCount(), 2000);
    EXPECT_FALSE(kids[0]);
    EXPECT_TRUE(kids[1]);
    // The even-numbered kids are gone and the rest keep their order, so kids[1] moves up to be
    // child 0.
    EXPECT_EQ(&big.transform().GetChild(0).object(), kids[1].Get());
    scene->DestroyNow(big);
    EXPECT_FALSE(kids[1]);
}

}  // namespace
}  // namespace wd::test
