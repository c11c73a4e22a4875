// What an animator reports about its current state: progress (normalised time) and length.
#include <gtest/gtest.h>

#include "AnimTestScene.h"
#include "engine/anim/AnimatorController.h"

namespace wd::test {
namespace {

struct ProgressCase {
    const char* what;
    float clipLength;  // 0: no clip
    bool loop;
    float stateSpeed;
    float animatorSpeed;
    int advances;  // frames after the entry frame, 1/60 s each
    // Advances / 60 × state speed × animator speed / length, where the length counts as 1 without
    // a clip.
    float expectedProgress;
    float expectedLength;
};

void PrintTo(const ProgressCase& k, std::ostream* os) { *os << k.what; }

class AnimatorProgressTest : public AnimTestScene,
                             public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(AnimatorProgressTest, ReportsProgressAndLength) {
    const ProgressCase& k = GetParam();
    auto c = std::make_shared<AnimatorController>("Progress");
    AnimatorState& state = c->AddState("Run").Speed(k.stateSpeed);
    // The state's own loop flag is not set, so the `info.loop` checked below comes from the clip.
    if (k.clipLength > 0) state.Clip(std::make_shared<AnimationClip>("Clip", k.clipLength, k.loop));
    Animator& animator = MakeAnimator(c);
    animator.speed = k.animatorSpeed;

    // The first frame enters the state without advancing it, so the advances are counted from the
    // next one.
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, 0.0f) << "entered at time 0";
    Frames(k.advances);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Run");
    EXPECT_NEAR(info.normalizedTime, k.expectedProgress, 1e-4f) << k.what;
    EXPECT_EQ(info.length, k.expectedLength) << k.what;
    EXPECT_EQ(info.loop, k.loop) << k.what;
}

// Progress is neither clamped nor wrapped: 270 advances are 4.5 s, 2.25 lengths of a two-second
// clip, whether it loops or not.
INSTANTIATE_TEST_SUITE_P(
    States, AnimatorProgressTest,
    ::testing::Values(
        ProgressCase{"a quarter of a two-second clip", 2, false, 1, 1, 30, 0.25f, 2},
        ProgressCase{"a one-shot state keeps counting past its end", 2, false, 1, 1, 270, 2.25f, 2},
        ProgressCase{"a looping state counts its passes", 2, true, 1, 1, 270, 2.25f, 2},
        ProgressCase{"without a clip progress counts seconds", 0, false, 1, 1, 90, 1.5f, 1},
        ProgressCase{"state speed drives progress", 2, false, 0.5f, 1, 60, 0.25f, 2},
        ProgressCase{"animator speed drives progress", 2, false, 1, 3, 20, 0.5f, 2},
        ProgressCase{"a stopped animator holds", 2, false, 1, 0, 20, 0.0f, 2}));

// The behaviour gets no log, only the progress list. B has no behaviour, so each entry comes from
// A.
TEST_F(AnimTestScene, BehavioursSeeTheProgressOfTheirStep) {
    std::vector<float> progress;
    auto c = std::make_shared<AnimatorController>("Progress");
    c->AddTrigger("Go");
    c->AddState("A").Behaviour<RecordingBehaviour>(
        [&progress](RecordingBehaviour& b) { b.progress = &progress; });
    c->AddState("B");
    c->AddTransition("A", "B").WhenTrigger("Go");
    Animator& animator = MakeAnimator(c);
    Frames(31);
    animator.SetTrigger("Go");
    // The animator advances before it takes the transition, so the exit sees 31/60 s although the
    // last tick saw 30/60 s. The entries are one enter, 31 ticks and one exit: 33.
    Frames(1);
    // Enter and first tick at 0, ticks up to 0.5 s, then the exit after one more advance.
    ASSERT_EQ(progress.size(), 33u);
    EXPECT_EQ(progress[0], 0.0f);
    EXPECT_EQ(progress[1], 0.0f);
    EXPECT_NEAR(progress[31], 0.5f, 1e-4f);
    EXPECT_NEAR(progress[32], 31 / 60.0f, 1e-4f);
}

}  // namespace
}  // namespace wd::test
