// How the animator moves between states: order of exit and entry, triggers, exit times,
// transitions from any state, clear-on-entry, Rebind and disabled animators.
#include <gtest/gtest.h>

#include "AnimTestScene.h"
#include "engine/anim/AnimatorController.h"

namespace wd::test {
namespace {

using Strings = std::vector<std::string>;

class AnimatorTransitionTest : public AnimTestScene {
protected:
    // States A and B, each recording; A → B on the trigger "Go".
    std::shared_ptr<AnimatorController> TwoStates() {
        // A is added first, which makes it the default state. No transition is added here; a test
        // adds those it needs, so the same two states serve different rules.
        auto c = std::make_shared<AnimatorController>("Test");
        c->AddTrigger("Go").AddBool("Ready");
        c->AddState("A").Behaviour<RecordingBehaviour>(Records());
        c->AddState("B").Behaviour<RecordingBehaviour>(Records());
        return c;
    }
};

TEST_F(AnimatorTransitionTest, FirstFrameEntersTheDefaultStateThenExitRunsBeforeEnter) {
    auto c = TwoStates();
    c->AddTransition("A", "B").WhenTrigger("Go");
    Animator& animator = MakeAnimator(c);
    // Adding the component enters nothing: there is no current state until the first frame runs.
    EXPECT_EQ(animator.currentStateName(), "");

    Frames(1);
    EXPECT_EQ(*log, (Strings{"enter A", "tick A"}));
    animator.SetTrigger("Go");
    log->clear();
    // One frame holds the whole change. A is left without a last tick, and B is entered and ticked
    // at once.
    Frames(1);
    EXPECT_EQ(*log, (Strings{"exit A", "enter B", "tick B"}));
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_FALSE(animator.GetTrigger("Go")) << "the transition consumes its trigger";
}

TEST_F(AnimatorTransitionTest, TriggerStaysSetUntilATransitionTakesIt) {
    auto c = TwoStates();
    // Conditions on one transition must all hold. The trigger alone is not enough, and the failed
    // attempts of ten frames must not use it up.
    c->AddTransition("A", "B").WhenTrigger("Go").WhenBool("Ready");
    Animator& animator = MakeAnimator(c);
    animator.SetTrigger("Go");
    Frames(10);
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_TRUE(animator.GetTrigger("Go"));

    animator.SetBool("Ready", true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_FALSE(animator.GetTrigger("Go"));
    EXPECT_TRUE(animator.GetBool("Ready")) << "bools are not consumed";
}

TEST_F(AnimatorTransitionTest, ResetTriggerWithdrawsIt) {
    auto c = TwoStates();
    c->AddTransition("A", "B").WhenTrigger("Go").WhenBool("Ready");
    Animator& animator = MakeAnimator(c);
    Frames(1);
    animator.SetTrigger("Go");
    // Withdrawn before a frame could see it, the trigger is missing when "Ready" turns true, so
    // the transition stays shut.
    animator.ResetTrigger("Go");
    animator.SetBool("Ready", true);
    Frames(3);
    EXPECT_TRUE(animator.IsInState("A"));
}

TEST_F(AnimatorTransitionTest, IntegerConditions) {
    auto c = std::make_shared<AnimatorController>("HowTo");
    c->AddInteger("HowTo", 5);
    c->AddState("Title");
    c->AddState("Equal");
    c->AddState("Less");
    c->AddState("Greater");
    c->AddTransition("Title", "Equal").WhenIntEquals("HowTo", 0);
    // Both conditions apply to the same value: -1 passes, while -2 is below 0 but excluded and
    // stays in Title.
    c->AddTransition("Title", "Less").WhenIntLess("HowTo", 0).WhenIntNotEquals("HowTo", -2);
    c->AddTransition("Title", "Greater").WhenIntGreater("HowTo", 7);
    struct Case {
        int value;
        const char* expected;
    };
    // 7 checks that "greater" is strict, and 5 that the default value opens none of the
    // transitions.
    for (Case k : {Case{0, "Equal"}, Case{-1, "Less"}, Case{-2, "Title"}, Case{8, "Greater"},
                   Case{7, "Title"}, Case{5, "Title"}}) {
        Animator& animator = MakeAnimator(c);
        // Values belong to the animator, not the controller: what an earlier case set must not
        // show up here.
        EXPECT_EQ(animator.GetInteger("HowTo"), 5) << "starts from the default";
        animator.SetInteger("HowTo", k.value);
        // The first frame enters Title, the second may take a transition.
        Frames(2);
        EXPECT_EQ(animator.currentStateName(), k.expected) << "HowTo = " << k.value;
        // The animators of earlier cases stay in the scene, so each is stopped once checked.
        animator.SetEnabled(false);
    }
}

// Both transitions are without conditions and so open at once. A single frame could run through to
// C; the states seen show that each frame moves one step and that the entry frame moves none.
TEST_F(AnimatorTransitionTest, AtMostOneTransitionPerFrame) {
    auto c = TwoStates();
    c->AddState("C");
    c->AddTransition("A", "B");
    c->AddTransition("B", "C");
    Animator& animator = MakeAnimator(c);
    Strings seen;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(animator.currentStateName());
    }
    EXPECT_EQ(seen, (Strings{"A", "B", "C"}));
}

struct ExitTimeCase {
    float animatorSpeed;
    float stateSpeed;
    // Counted from the first frame, which only enters the state.
    int expectedFrames;
};

void PrintTo(const ExitTimeCase& k, std::ostream* os) {
    *os << "animator speed " << k.animatorSpeed << ", state speed " << k.stateSpeed;
}

class ExitTimeTest : public AnimTestScene, public ::testing::WithParamInterface<ExitTimeCase> {};

// A half-second clip with a transition at its end: the first frame enters, then each frame
// advances 1/60 s scaled by both speeds.
TEST_P(ExitTimeTest, SpeedsShortenTheWaitForTheExitTime) {
    auto c = std::make_shared<AnimatorController>("Timer");
    c->AddTrigger("Go");
    c->AddState("Wait")
        .Clip(std::make_shared<AnimationClip>("Half", 0.5f))
        .Speed(GetParam().stateSpeed);
    c->AddState("Done");
    c->AddTransition("Wait", "Done").AtExitTime(1);
    Animator& animator = MakeAnimator(c);
    animator.speed = GetParam().animatorSpeed;
    // Should Done never be reached, FramesUntil gives -1 after its limit and the comparison fails
    // instead of hanging.
    EXPECT_EQ(FramesUntil([&] { return animator.IsInState("Done"); }), GetParam().expectedFrames);
}

// One entry frame plus 0.5 s / (speed / 60): 1 + 30 at normal speed, 1 + 15 when either speed is
// doubled, 1 + 60 at half speed.
INSTANTIATE_TEST_SUITE_P(Speeds, ExitTimeTest,
                         ::testing::Values(ExitTimeCase{1, 1, 31}, ExitTimeCase{2, 1, 16},
                                           ExitTimeCase{1, 2, 16}, ExitTimeCase{0.5f, 1, 61}));

TEST_F(AnimatorTransitionTest, ExitTimeHoldsBackASetTrigger) {
    auto c = TwoStates();
    c->AddTransition("A", "B").WhenTrigger("Go").AtExitTime(0.5f);  // A has no clip: 1 s long
    Animator& animator = MakeAnimator(c);
    animator.SetTrigger("Go");
    // The trigger waits from before the first frame: one frame enters A, and 30 advances bring it
    // to 0.5 of its one second.
    EXPECT_EQ(FramesUntil([&] { return animator.IsInState("B"); }), 31);
}

// The trigger and the state named "Reward" are separate things that share a name.
TEST_F(AnimatorTransitionTest, AnyStateTransitionsComeFirstAndSkipTheCurrentState) {
    auto c = TwoStates();
    c->AddTrigger("Reward");
    c->AddState("Reward").Behaviour<RecordingBehaviour>(Records());
    c->AddTransition("A", "B").WhenTrigger("Go");
    c->AddAnyStateTransition("Reward").WhenTrigger("Reward");
    Animator& animator = MakeAnimator(c);
    Frames(1);
    animator.SetTrigger("Go");
    animator.SetTrigger("Reward");
    // Both transitions are open in this frame. The one from any state wins although it was added
    // last, and it consumes only its own trigger.
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Reward"));
    EXPECT_TRUE(animator.GetTrigger("Go")) << "the state's own transition was not taken";

    log->clear();
    // Reward is now the current state, so the same transition is passed over. Since it is not
    // taken, its trigger stays set.
    animator.SetTrigger("Reward");
    Frames(1);
    EXPECT_EQ(*log, (Strings{"tick Reward"})) << "no restart of the current state";
    EXPECT_TRUE(animator.GetTrigger("Reward"));
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionMayRestartTheStateWhenAllowed) {
    auto c = TwoStates();
    // AllowSelf lifts the rule that a transition from any state skips the current one. The restart
    // is a full one, with exit and enter, not just a reset of the time.
    c->AddAnyStateTransition("A").WhenTrigger("Go").AllowSelf();
    Animator& animator = MakeAnimator(c);
    Frames(1);
    log->clear();
    animator.SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(*log, (Strings{"exit A", "enter A", "tick A"}));
}

// "Game" left set in the title must not carry the flow on once the collection is entered;
// but a trigger that the entered state sets in its own StateEnter survives.
TEST_F(AnimatorTransitionTest, ClearOnEntryRunsBeforeStateEnter) {
    // Without the trigger set on entry the flow must stop at Collection; with it, the flow must go
    // on to Game. Clearing after StateEnter would break the second case, not clearing at all the
    // first.
    for (bool setOnEntry : {false, true}) {
        auto c = std::make_shared<AnimatorController>("Flow");
        c->AddTrigger("Game").AddTrigger("Collection");
        c->AddState("Title");
        c->AddState("Collection")
            .ClearOnEntry("Game")
            .Behaviour<RecordingBehaviour>([setOnEntry](RecordingBehaviour& b) {
                if (setOnEntry) b.onEnter = [](Animator& a) { a.SetTrigger("Game"); };
            });
        c->AddState("Game");
        c->AddAnyStateTransition("Collection").WhenTrigger("Collection");
        c->AddTransition("Collection", "Game").WhenTrigger("Game");
        Animator& animator = MakeAnimator(c);
        // Title has no transition on this trigger, so it is still set when Collection is entered.
        animator.SetTrigger("Game");
        Frames(2);
        animator.SetTrigger("Collection");
        // The first of these frames enters Collection and the second could move on to Game; the
        // third shows that the result holds.
        Frames(3);
        EXPECT_EQ(animator.currentStateName(), setOnEntry ? "Game" : "Collection");
        animator.SetEnabled(false);
    }
}

TEST_F(AnimatorTransitionTest, RebindReentersTheDefaultStateAndKeepsParameters) {
    auto c = TwoStates();
    c->AddTransition("A", "B").WhenTrigger("Go");
    Animator& animator = MakeAnimator(c);
    animator.SetTrigger("Go");
    animator.SetBool("Ready", true);
    // A is entered in the first frame and B in the second, which leaves 28 advances, about 0.47 s,
    // in B. That is clearly above 0, so the reset of the progress shows.
    Frames(30);
    ASSERT_TRUE(animator.IsInState("B"));
    ASSERT_GT(animator.GetCurrentStateInfo().normalizedTime, 0.4f);

    log->clear();
    animator.Rebind();
    // Rebind logs nothing itself here beyond what this frame brings: the default state is entered
    // as on a first frame, at time 0.
    Frames(1);
    EXPECT_EQ(*log, (Strings{"enter A", "tick A"})) << "the abandoned state gets no exit";
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_TRUE(animator.GetBool("Ready"));
}

TEST_F(AnimatorTransitionTest, DisabledAnimatorNeitherAdvancesNorTicks) {
    auto c = TwoStates();
    c->AddTransition("A", "B").WhenTrigger("Go");
    Animator& animator = MakeAnimator(c);
    Frames(10);
    const float before = animator.GetCurrentStateInfo().normalizedTime;
    animator.SetEnabled(false);
    log->clear();
    // Parameters can still be set while the animator is disabled; they are acted on once it runs
    // again.
    animator.SetTrigger("Go");
    Frames(10);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, before);
    EXPECT_TRUE(animator.IsInState("A"));

    animator.SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("B")) << "the trigger waited";
}

TEST_F(AnimatorTransitionTest, InactiveObjectHoldsItsAnimator) {
    auto c = TwoStates();
    Animator& animator = MakeAnimator(c);
    Frames(2);
    animator.object().SetActive(false);
    log->clear();
    Frames(5);
    EXPECT_TRUE(log->empty());
    animator.object().SetActive(true);
    Frames(1);
    // Reactivating the object resumes the state where it was: there is a tick but no second enter.
    EXPECT_EQ(*log, (Strings{"tick A"}));
}

// Each animator makes its own behaviours: fields are not shared between animators.
class CountingBehaviour : public StateBehaviour {
public:
    // Kept in the behaviour itself, so it counts across the restarts of its state.
    int enters = 0;
    void StateEnter(Animator& animator, const AnimatorStateInfo&) override {
        // The count goes out through a parameter, because the test holds no reference to the
        // behaviour.
        animator.SetInteger("Enters", ++enters);
    }
};

// First enters A three times and Second once. With one behaviour shared by both, the count would
// run on to 4 and First would not read 3.
TEST_F(AnimatorTransitionTest, EachAnimatorHasItsOwnBehaviours) {
    auto c = std::make_shared<AnimatorController>("Counter");
    c->AddTrigger("Again").AddInteger("Enters");
    c->AddState("A").Behaviour<CountingBehaviour>();
    c->AddAnyStateTransition("A").WhenTrigger("Again").AllowSelf();
    Animator& first = MakeAnimator(c, "First");
    Animator& second = MakeAnimator(c, "Second");
    Frames(1);
    first.SetTrigger("Again");
    Frames(1);
    first.SetTrigger("Again");
    Frames(1);
    EXPECT_EQ(first.GetInteger("Enters"), 3);
    EXPECT_EQ(second.GetInteger("Enters"), 1);
}

TEST_F(AnimatorTransitionTest, UnknownParametersAreIgnoredWithOneWarning) {
    auto c = TwoStates();
    Animator& animator = MakeAnimator(c);
    ::testing::internal::CaptureStderr();
    animator.SetBool("Hold", true);
    animator.SetBool("Hold", true);
    // A third use of the unknown name: it reads as false and adds no warning to the one from the
    // first SetBool.
    const bool read = animator.GetBool("Hold");
    // A parameter of another type counts as unknown, so the bool must keep its false.
    animator.SetInteger("Ready", 3);  // a bool, not an integer
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(read);
    EXPECT_FALSE(animator.GetBool("Ready"));
    EXPECT_NE(err.find("\"Test\""), std::string::npos) << err;
    EXPECT_NE(err.find("\"Hold\""), std::string::npos) << err;
    // The first and last places the name is found are the same, so it was printed once.
    EXPECT_EQ(err.find("\"Hold\""), err.rfind("\"Hold\"")) << "warned once: " << err;
    EXPECT_NE(err.find("integer parameter \"Ready\""), std::string::npos) << err;
}

TEST_F(AnimatorTransitionTest, AuthoringErrorsAreReportedAndNeverAct) {
    ::testing::internal::CaptureStderr();
    // The controller reports mistakes while it is being put together, so the output is captured
    // before the first call and read before an animator exists.
    auto c = TwoStates();
    c->AddTransition("A", "Gmae");
    c->AddTransition("Nowhere", "B");
    c->AddTransition("A", "B").WhenTrigger("Ready");  // a bool, not a trigger
    c->AddTransition("A", "B").WhenBool("Missing");
    // Two errors in one line: the state A exists already, and "Nope" is no parameter. With one
    // from each of the four lines above, that makes six.
    c->AddState("A").ClearOnEntry("Nope");
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(c->errors().size(), 6u) << err;
    EXPECT_NE(
        err.find("animator controller \"Test\": a transition leads to the unknown state \"Gmae\""),
        std::string::npos)
        << err;
    EXPECT_NE(err.find("\"Nowhere\""), std::string::npos) << err;

    Animator& animator = MakeAnimator(c);
    // With "Ready" true, a transition whose faulty condition was merely dropped would now open.
    // Staying in A shows that it is shut for good.
    animator.SetBool("Ready", true);
    Frames(5);
    EXPECT_TRUE(animator.IsInState("A"));
}

TEST_F(AnimatorTransitionTest, AnimatorKeptAcrossALoadGoesOnRunning) {
    auto c = TwoStates();
    Animator& animator = MakeAnimator(c);
    Frames(1);
    engine.KeepAcrossLoads(animator.object());
    // Loads the scene anew. The kept object survives this, so the reference to its animator still
    // holds.
    engine.StartScene("AnimTest");
    log->clear();
    Frames(2);
    // Two ticks and no "enter A": the load neither restarts the state nor costs a frame.
    EXPECT_EQ(*log, (Strings{"tick A", "tick A"}));
}

}  // namespace
}  // namespace wd::test
