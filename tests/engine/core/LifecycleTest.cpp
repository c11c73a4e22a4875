// When the engine calls each step of a component: the order of Prepare, OnShown, Setup and
// Tick on real scenes, for objects that start hidden, appear mid-frame or get disabled.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/engine/core/Probe.h"

namespace wd::test {
namespace {

using Lines = std::vector<std::string>;

// Each test registers a scene builder through Start, which also starts the scene, and then
// compares the shared log with the exact steps expected. Prepare and OnShown are already in the
// log when Start returns, while Setup and Tick need RunFixedFrame. Tests that care only about
// later steps clear the log in between. Probe hooks create objects in the middle of a phase, and
// the Early and Late variants shift a component's place in the order. Builders capture test locals
// by reference, so they must run while the test is still in scope.
class Lifecycle : public ::testing::Test {
protected:
    /// Starts scene "T" built by `build`.
    Scene& Start(std::function<void(Scene&)> build) {
        engine.scenes().Register("T", std::move(build));
        return engine.StartScene("T");
    }
    Log log;  // outlives the engine: destruction still writes to it
    Engine engine;
};

TEST_F(Lifecycle, StepsRunInOrderAndTickEveryFrame) {
    Start([&](Scene& s) { s.CreateObject("A").AddComponent<Probe>(log, "a"); });
    EXPECT_EQ(log, (Lines{"a:Prepare", "a:OnShown"}));
    engine.RunFixedFrame();
    engine.RunFixedFrame();
    EXPECT_EQ(log, (Lines{"a:Prepare", "a:OnShown", "a:Setup", "a:Tick", "a:Tick"}));
}

// Adding a component to an inactive object logs nothing. The first activation brings Prepare and
// OnShown at once; hiding and showing again adds OnHidden and OnShown but no second Prepare. Setup
// waits for the next frame.
TEST_F(Lifecycle, InactiveObjectIsPreparedOnlyAtFirstActivation) {
    Scene& s = Start([&](Scene& sc) {
        SceneObject& o = sc.CreateObject("Hidden");
        o.SetActive(false);
        o.AddComponent<Probe>(log, "h");
    });
    engine.RunFixedFrame();
    EXPECT_TRUE(log.empty());
    // The second argument lets the search return inactive objects; without it the result would be
    // null and the dereference invalid.
    SceneObject& o = *s.Find("Hidden", true);
    o.SetActive(true);
    EXPECT_EQ(log, (Lines{"h:Prepare", "h:OnShown"}));
    o.SetActive(false);
    o.SetActive(true);
    engine.RunFixedFrame();
    EXPECT_EQ(log,
              (Lines{"h:Prepare", "h:OnShown", "h:OnHidden", "h:OnShown", "h:Setup", "h:Tick"}));
}

// The child's own flag stays true throughout; only its state in the hierarchy follows the parent.
// It is therefore prepared when the parent wakes, with no call on the child itself.
TEST_F(Lifecycle, ChildOfInactiveParentWakesWithTheParent) {
    Scene& s = Start([&](Scene& sc) {
        SceneObject& parent = sc.CreateObject("P");
        parent.SetActive(false);
        sc.CreateObject("C", &parent).AddComponent<Probe>(log, "c");
    });
    SceneObject& parent = *s.Find("P", true);
    SceneObject& child = *parent.FindChild("C");
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(log, (Lines{"c:Prepare", "c:OnShown"}));
}

// The Setup phase has already passed when Tick creates the object. New gets Prepare and OnShown
// immediately but neither Setup nor Tick in that frame; in the next one its Setup comes before all
// ticks.
TEST_F(Lifecycle, ObjectMadeDuringTickIsSetUpInTheNextFramesSetupPhase) {
    Probe* spawned = nullptr;
    Start([&](Scene& sc) {
        auto& spawner = sc.CreateObject("Spawner").AddComponent<Probe>(log, "spawner");
        spawner.onTick = [&](Probe& self) {
            // The hook runs on every tick, so without this guard the second frame would create
            // another object and add its steps to the log.
            if (spawned) return;
            spawned = &self.scene().CreateObject("New").AddComponent<Probe>(log, "new");
        };
    });
    log.clear();
    engine.RunFixedFrame();
    EXPECT_EQ(log, (Lines{"spawner:Setup", "spawner:Tick", "new:Prepare", "new:OnShown"}));
    log.clear();
    engine.RunFixedFrame();
    EXPECT_EQ(log, (Lines{"new:Setup", "spawner:Tick", "new:Tick"}));
}

// The Setup phase must also pick up components that appear while it runs, so Made gets both its
// Setup and its first Tick in the same frame as Maker.
TEST_F(Lifecycle, ObjectMadeDuringSetupIsSetUpBeforeTheTicksOfThatFrame) {
    Start([&](Scene& sc) {
        auto& maker = sc.CreateObject("Maker").AddComponent<Probe>(log, "maker");
        maker.onSetup = [&](Probe& self) {
            self.scene().CreateObject("Made").AddComponent<Probe>(log, "made");
        };
    });
    engine.RunFixedFrame();
    EXPECT_EQ(TagsOf(log, "Setup"), (Lines{"maker", "made"}));
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"maker", "made"}));
}

// Being disabled holds back OnShown, Setup and Tick, but not Prepare. Four frames run and only two
// of them tick, the ones where the component is enabled. Setup happens once, so enabling it again
// logs OnShown and goes straight to Tick.
TEST_F(Lifecycle, DisabledComponentIsPreparedButNotTickedAndIsShownWhenEnabled) {
    Probe* probe = nullptr;
    Start([&](Scene& sc) {
        probe = &sc.CreateObject("A").AddComponent<Probe>(log, "a");
        probe->SetEnabled(false);
    });
    engine.RunFixedFrame();
    EXPECT_EQ(log, (Lines{"a:Prepare"}));
    probe->SetEnabled(true);
    engine.RunFixedFrame();
    probe->SetEnabled(false);
    engine.RunFixedFrame();
    probe->SetEnabled(true);
    engine.RunFixedFrame();
    EXPECT_EQ(log, (Lines{"a:Prepare", "a:OnShown", "a:Setup", "a:Tick", "a:OnHidden", "a:OnShown",
                          "a:Tick"}));
}

// Here the component has been shown before it is disabled, yet its pending Setup must not run in
// the frame it sits out. Of the two frames only the second counts, hence one tick.
TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameIsSetUpOnlyOnceShown) {
    Probe* probe = nullptr;
    Start([&](Scene& sc) { probe = &sc.CreateObject("A").AddComponent<Probe>(log, "a"); });
    probe->SetEnabled(false);
    engine.RunFixedFrame();
    EXPECT_TRUE(TagsOf(log, "Setup").empty());
    probe->SetEnabled(true);
    engine.RunFixedFrame();
    EXPECT_EQ(TagsOf(log, "Setup"), (Lines{"a"}));
    EXPECT_EQ(probe->ticks, 1);
}

// The component "off" was never shown, so hiding its parent must not send it OnHidden. The others
// are told in tree order, parent first.
TEST_F(Lifecycle, HidingAParentHidesEveryEnabledComponentBelow) {
    Scene& s = Start([&](Scene& sc) {
        SceneObject& p = sc.CreateObject("P");
        p.AddComponent<Probe>(log, "p");
        SceneObject& c = sc.CreateObject("C", &p);
        c.AddComponent<Probe>(log, "c");
        c.AddComponent<Probe>(log, "off").SetEnabled(false);
    });
    log.clear();
    s.Find("P")->SetActive(false);
    EXPECT_EQ(log, (Lines{"p:OnHidden", "c:OnHidden"}));
    engine.RunFixedFrame();
    EXPECT_EQ(log.size(), 2u) << "hidden components neither set up nor tick";
}

TEST_F(Lifecycle, TemplateIsPreparedAfterTheWholeTreeIsBuiltInTreeOrder) {
    std::vector<std::string> seenAtPrepare;
    TemplateRef tmpl = MakeTemplate("Cat", [&](SceneObject& root) {
        auto& r = root.AddComponent<Probe>(log, "root");
        // Prepare may look at the whole tree: the last child must already exist.
        r.onPrepare = [&](Probe& self) {
            seenAtPrepare.push_back(self.object().FindChild("Tail") ? "tail" : "no tail");
        };
        SceneObject& body = root.scene().CreateObject("Body", &root);
        body.AddComponent<Probe>(log, "body");
        root.scene().CreateObject("Paw", &body).AddComponent<Probe>(log, "paw");
        SceneObject& tail = root.scene().CreateObject("Tail", &root);
        tail.AddComponent<Probe>(log, "tail");
        // Tail is inactive, so its Probe logs nothing after instantiation. FindChild still finds
        // it, which lets the root's hook prove that the tree was complete.
        tail.SetActive(false);
        EXPECT_TRUE(log.empty()) << "nothing is prepared while the template builds";
    });
    Scene& s = Start([](Scene&) {});
    s.Instantiate(*tmpl, {1, 2, 0}, 0);
    // The walk goes depth first: Paw, below Body, comes before any sibling of Body would. Each
    // component gets Prepare and OnShown together before the next one is prepared.
    EXPECT_EQ(log, (Lines{"root:Prepare", "root:OnShown", "body:Prepare", "body:OnShown",
                          "paw:Prepare", "paw:OnShown"}));
    EXPECT_EQ(seenAtPrepare, (Lines{"tail"}));
}

// The folder stands at x = 10, yet the new root must end up at world x = 3, so the given place is
// not relative to the parent. The scale set by the template survives the placement.
TEST_F(Lifecycle, InstantiatePlacesTheRootAndNamesItAfterTheTemplate) {
    TemplateRef tmpl = MakeTemplate("Balloon", [](SceneObject& root) {
        root.transform().SetLocalScale({2, 2, 1});
    });
    Scene& s = Start([&](Scene& sc) {
        sc.CreateObject("Folder").transform().SetPosition({10, 0, 0});
    });
    SceneObject& b = s.Instantiate(*tmpl, {3, 4, 0}, 90, s.Find("Folder"));
    EXPECT_EQ(b.name(), "Balloon");
    EXPECT_EQ(b.parentObject(), s.Find("Folder"));
    EXPECT_NEAR(b.transform().position().x, 3, 1e-5);
    EXPECT_NEAR(b.transform().position().y, 4, 1e-5);
    EXPECT_NEAR(b.transform().rotation(), 90, 1e-4);
    EXPECT_EQ(b.transform().localScale(), (Vec3{2, 2, 1}));
}

// The activation changes must have been carried out by the time Build returns, each logged exactly
// once. Old was prepared when the scene started, so coming back brings OnShown without another
// Prepare.
TEST_F(Lifecycle, SceneBuildDefersActivationChangesOfObjectsMadeBeforeIt) {
    Scene& s = Start([&](Scene& sc) { sc.CreateObject("Old").AddComponent<Probe>(log, "old"); });
    SceneObject& old = *s.Find("Old");
    log.clear();
    s.Build([&] { old.SetActive(false); });
    EXPECT_EQ(log, (Lines{"old:OnHidden"}));
    s.Build([&] { old.SetActive(true); });
    EXPECT_EQ(log, (Lines{"old:OnHidden", "old:OnShown"}));
}

// Replaces the order Probe was constructed with by a fixed one. Lower numbers run first, so this
// goes ahead of a plain Probe, whose default is 0.
struct Early : Probe {
    using Probe::Probe;
    int ExecutionOrder() const override { return -10; }
};
// Runs after plain probes, however early it was created.
struct Late : Probe {
    using Probe::Probe;
    int ExecutionOrder() const override { return 5; }
};

// Creation order is late1, plain1, early1, plain2, late2. Sorting by -10, 0 and 5 while keeping
// creation order among equals gives the expected list, even though the components of O and P are
// mixed.
TEST_F(Lifecycle, ExecutionOrderFirstThenCreationOrderForSetupAndTick) {
    Start([&](Scene& sc) {
        SceneObject& o = sc.CreateObject("O");
        o.AddComponent<Late>(log, "late1");
        o.AddComponent<Probe>(log, "plain1");
        sc.CreateObject("P").AddComponent<Early>(log, "early1");
        o.AddComponent<Probe>(log, "plain2");
        o.AddComponent<Late>(log, "late2");
    });
    engine.RunFixedFrame();
    const Lines expected{"early1", "plain1", "plain2", "late1", "late2"};
    EXPECT_EQ(TagsOf(log, "Setup"), expected);
    EXPECT_EQ(TagsOf(log, "Tick"), expected);
}

TEST_F(Lifecycle, ComponentsAddedLaterJoinTheTickOrderByExecutionOrder) {
    Scene& s = Start([&](Scene& sc) {
        sc.CreateObject("A").AddComponent<Probe>(log, "a");
        sc.CreateObject("L").AddComponent<Late>(log, "late");
    });
    // Puts a and late into the running tick order first, so that the later additions have to be
    // merged into it rather than sorted along with them.
    engine.RunFixedFrame();
    s.CreateObject("E").AddComponent<Early>(log, "early");
    s.CreateObject("B").AddComponent<Probe>(log, "b");
    log.clear();
    engine.RunFixedFrame();
    // b is newer than late but has order 0 against 5, so it goes before late; among the zeros it
    // follows the older a.
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"early", "a", "b", "late"}));
}

/// Ticks through an override it keeps private, as many components do.
class PrivateTicker : public Component {
public:
    int ticks = 0;

private:
    void Tick() override { ++ticks; }
};
/// No Tick of its own: it never joins the tick phase.
struct Silent : Component {};

// The check must see a private override, as in PrivateTicker, and one inherited from a class in
// between, as Late gets from Probe. A component that has only the base class's Tick must not
// count.
TEST_F(Lifecycle, OnlyComponentsWithATickOfTheirOwnAreTicked) {
    static_assert(HasOwnTick<Probe>() && HasOwnTick<Late>() && HasOwnTick<PrivateTicker>());
    static_assert(!HasOwnTick<Silent>() && !HasOwnTick<Component>());
    PrivateTicker* ticker = nullptr;
    Start([&](Scene& sc) {
        SceneObject& o = sc.CreateObject("O");
        o.AddComponent<Silent>();
        ticker = &o.AddComponent<PrivateTicker>();
        o.AddComponent<Late>(log, "inherited");
    });
    engine.RunFixedFrame();
    engine.RunFixedFrame();
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_EQ(TagsOf(log, "Tick"), (Lines{"inherited", "inherited"}));
}

}  // namespace
}  // namespace wd::test
