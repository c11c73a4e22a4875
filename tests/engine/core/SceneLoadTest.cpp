// Changing scenes: objects kept across loads survive, the old scene's objects are destroyed,
// and an asynchronous load reports progress and waits for permission to take over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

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
        // Three steps: the second fills what the first made, the third adds below it.
        engine.scenes().RegisterInSteps("Field", [this] {
            return SceneLoader::Steps{
                [this](Scene& s) { s.CreateObject("Ground").AddComponent<Probe>(log, "ground"); },
                [this](Scene& s) {
                    s.Find("Ground")->AddComponent<Probe>(log, "grass");
                    s.CreateObject("Sky").AddComponent<Probe>(log, "sky");
                },
                [this](Scene& s) {
                    s.CreateObject("Cloud", s.Find("Sky")).AddComponent<Probe>(log, "cloud");
                },
            };
        });
        engine.StartScene("Boot");
        engine.RunFixedFrame();
    }
    /// The objects of the scene a load is building, none while no load builds one.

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

// A scene of several steps is built a step a frame beside the active one, which plays on;
// nothing of it is prepared, shown, set up or ticked until it takes over, when it is prepared
// and shown in tree order as a scene built at once is.
TEST_F(SceneLoad, AStepAFrameBesideTheActiveSceneAndNothingOfItRunsUntilItTakesOver) {
    auto load = engine.scenes().LoadAsync("Field");
    load->allowSceneActivation = false;
    log.clear();
    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        engine.RunFixedFrame();
        progress.push_back(load->progress);
    }
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatEq(),
                                             std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(engine.activeScene()->name(), "Boot");
    EXPECT_EQ(engine.Find("Ground", true), nullptr) << "the scene being built is out of reach";
    for (const char* step : {"Prepare", "OnShown", "Setup"})
        EXPECT_TRUE(TagsOf(log, step).empty()) << step;
    EXPECT_EQ(TagsOf(log, "Tick"),
              (Lines{"logo", "keeper", "child", "logo", "keeper", "child", "logo", "keeper",
                     "child", "logo", "keeper", "child", "logo", "keeper", "child"}))
        << "the boot scene plays on, and nothing of the scene being built ticks";

    log.clear();
    load->allowSceneActivation = true;
    engine.RunFixedFrame();
    EXPECT_EQ(engine.activeScene()->name(), "Field");
    EXPECT_EQ(TagsOf(log, "Prepare"), (Lines{"ground", "grass", "sky", "cloud"}));
    EXPECT_EQ(TagsOf(log, "OnDestroy"), (Lines{"child", "keeper", "logo"}));
    EXPECT_LT(std::find(log.begin(), log.end(), "logo:OnDestroy"),
              std::find(log.begin(), log.end(), "ground:Prepare"))
        << "the old scene goes before the new one is shown";
    log.clear();
    engine.RunFixedFrame();
    EXPECT_EQ(TagsOf(log, "Setup"), (Lines{"ground", "grass", "sky", "cloud"}));
}

// Told to take over at once, a load builds every step in that frame; a load replaced before
// it took over leaves nothing behind, and nothing of it was ever shown.
TEST_F(SceneLoad, AnImmediateLoadBuildsEveryStepAndAReplacedOneIsThrownAway) {
    auto replaced = engine.scenes().LoadAsync("Field");
    replaced->allowSceneActivation = false;
    engine.RunFixedFrame();
    log.clear();
    engine.scenes().Load("Play");
    EXPECT_EQ(TagsOf(log, "OnDestroy"), (Lines{"ground"}));
    EXPECT_TRUE(TagsOf(log, "OnHidden").empty());
    engine.RunFixedFrame();
    EXPECT_EQ(engine.activeScene()->name(), "Play");
    EXPECT_FALSE(replaced->isDone);

    engine.scenes().Load("Field");
    engine.RunFixedFrame();
    EXPECT_EQ(engine.activeScene()->name(), "Field");
    EXPECT_NE(engine.Find("Sky/Cloud"), nullptr);
}

}  // namespace
}  // namespace wd::test
