// Changing scenes: objects kept across loads survive, the old scene's objects are destroyed,
// and an asynchronous load reports progress and waits for permission to take over.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Probe.h"

namespace wd::test {
namespace {

using Lines = std::vector<std::string>;

class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register("Boot", [this](Scene& s) {
            s.CreateObject("Logo").AddComponent<Probe>(log, "logo");
            SceneObject& keeper = s.CreateObject("Keeper");
            keeper.AddComponent<Probe>(log, "keeper");
            s.CreateObject("Child", &keeper).AddComponent<Probe>(log, "child");
        });
        engine.scenes().Register("Play", [this](Scene& s) {
            s.CreateObject("Field").AddComponent<Probe>(log, "field");
        });
        engine.StartScene("Boot");
        engine.RunFixedFrame();
    }
    Log log;  // outlives the engine: destruction still writes to it
    Engine engine;
};

TEST_F(SceneLoad, KeptObjectSurvivesALoadAndTheOldSceneGoes) {
    Scene& boot = *engine.activeScene();
    Ref<SceneObject> keeper = boot.Find("Keeper");
    Ref<SceneObject> logo = boot.Find("Logo");
    engine.KeepAcrossLoads(*keeper);
    EXPECT_EQ(&keeper->scene(), &engine.keptScene());
    EXPECT_EQ(&keeper->transform().GetChild(0).object().scene(), &engine.keptScene());
    log.clear();
    engine.scenes().Load("Play");
    engine.RunFixedFrame();
    EXPECT_FALSE(logo);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(engine.activeScene()->name(), "Play");
    EXPECT_EQ(TagsOf(log, "OnDestroy"), (Lines{"logo"}));
    log.clear();
    engine.RunFixedFrame();
    EXPECT_EQ(TagsOf(log, "Setup"), (Lines{"field"}));
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"field", "keeper", "child"}));
}

TEST_F(SceneLoad, KeepingAnObjectDuringItsOwnTickTicksItOnceThatFrame) {
    Scene& boot = *engine.activeScene();
    Probe& logo = *boot.Find("Logo")->GetComponent<Probe>();
    logo.onTick = [&](Probe& self) {
        if (&self.scene() == &self.engine().keptScene()) return;
        self.engine().KeepAcrossLoads(*self.scene().Find("Keeper"));
        self.engine().KeepAcrossLoads(self.object());
    };
    log.clear();
    engine.RunFixedFrame();
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"logo", "keeper", "child"}));
    log.clear();
    engine.RunFixedFrame();
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"logo", "keeper", "child"}));
    EXPECT_TRUE(boot.roots().empty());
}

TEST_F(SceneLoad, KeptObjectTakesItsRoutinesAndPendingDestructionAlong) {
    Scene& boot = *engine.activeScene();
    SceneObject& keeper = *boot.Find("Keeper");
    int beats = 0;
    keeper.scene().routines().Start(*keeper.GetComponent<Probe>(),
                                    Routine().Wait(0.1f).Do([&] { ++beats; }).Loop());
    Ref<SceneObject> child = keeper.FindChild("Child");
    boot.Destroy(*child, 0.5f);
    engine.KeepAcrossLoads(keeper);
    engine.scenes().Load("Play");
    for (int i = 0; i < 60; ++i) engine.RunFixedFrame();
    EXPECT_GE(beats, 9);
    EXPECT_FALSE(child);
}

TEST_F(SceneLoad, AsyncLoadReachesNineTenthsAndWaitsForActivation) {
    auto load = engine.scenes().LoadAsync("Play");
    load->allowSceneActivation = false;
    float last = load->progress;
    for (int i = 0; i < 10; ++i) {
        engine.RunFixedFrame();
        EXPECT_GE(load->progress, last);
        last = load->progress;
    }
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.activeScene()->name(), "Boot");
    load->allowSceneActivation = true;
    engine.RunFixedFrame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(engine.activeScene()->name(), "Play");
    EXPECT_NE(engine.activeScene()->Find("Field"), nullptr);
    EXPECT_EQ(engine.activeScene()->Find("Logo"), nullptr);
}

TEST_F(SceneLoad, AsyncLoadShowsProgressBeforeItIsReady) {
    auto load = engine.scenes().LoadAsync("Play");
    load->allowSceneActivation = false;
    engine.RunFixedFrame();
    EXPECT_GT(load->progress, 0.0f);
    EXPECT_LT(load->progress, 0.9f);
}

}  // namespace
}  // namespace wd::test
