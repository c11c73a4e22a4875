// Clips played by an animator: curves applied to the object tree, and clip events.
#include <gtest/gtest.h>

#include <map>

#include "AnimTestScene.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TransformSetters.h"

namespace wd::test {
namespace {

// Counts each event by name. With a log given it also writes the event there, so its order against
// other logged calls can be checked; while `log` is null only the counts are kept.
class EventRecorder : public Component, public AnimationEventReceiver {
public:
    Log log;
    std::map<std::string, int> counts;
    void OnAnimationEvent(const std::string& name) override {
        ++counts[name];
        if (log) log->push_back("event " + name);
    }
};

class AnimationClipTest : public AnimTestScene {
protected:
    // "Cat" with "Body" below it and "Shadow" below that, playing `clip` in state "Play".
    Animator& Play(AnimationClipRef clip, bool loop) {
        // The only state added is the one the animator enters on its first frame. Looping is set
        // on the state here, so a clip made without its own loop flag still repeats when `loop` is
        // true.
        auto c = std::make_shared<AnimatorController>("Clip");
        c->AddState("Play").Clip(std::move(clip)).Loop(loop);
        Animator& animator = MakeAnimator(c);
        // The children are made after the animator but before any frame runs, so curve paths such
        // as "Body/Shadow" find them when the clip first poses the tree.
        body = &scene->CreateObject("Body", &animator.object());
        shadow = &scene->CreateObject("Shadow", body);
        return animator;
    }

    // Both stay null until Play has built the tree.
    SceneObject* body = nullptr;
    SceneObject* shadow = nullptr;
};

// Covers nested, direct and empty paths, the empty one meaning the animator's own object.
// "Body/Missing" names no object, and its curve must be passed over without stopping the others.
TEST_F(AnimationClipTest, CurvesDriveTheObjectAndItsDescendants) {
    auto clip = std::make_shared<AnimationClip>("Walk", 1.0f);
    clip->AddCurve("Body/Shadow", SetLocalPositionX, AnimationCurve::Linear(0, 0, 1, 10))
        .AddCurve("", SetLocalScaleUniform, AnimationCurve::Linear(0, 1, 1, 2))
        .AddCurve("Body", SetLocalRotation, AnimationCurve::Linear(0, 0, 1, 90))
        .AddCurve("Body", SetActiveFlag,
                  AnimationCurve({{0, 0, 0, AnimationCurve::kConstant}, {0.5f, 1, 0, 0}}))
        .AddCurve("Body/Missing", SetLocalPositionY, AnimationCurve::Constant(3));
    Animator& animator = Play(clip, false);
    // The curve drives x alone: the first pose replaces 99 by 0 and must leave y and z at 7 and 1.
    shadow->transform().SetLocalPosition({99, 7, 1});

    Frames(1);
    EXPECT_EQ(shadow->transform().localPosition(), Vec3(0, 7, 1)) << "the first pose, at time 0";
    EXPECT_FALSE(body->activeSelf());
    // 15 advances of 1/60 s reach 0.25 s, a quarter of each linear curve: 2.5 of 10, 1.25 between
    // 1 and 2, 22.5 of 90 degrees. Body is inactive all this while, yet Shadow below it is still
    // posed.
    Frames(15);
    EXPECT_NEAR(shadow->transform().localPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(animator.transform().localScale().y, 1.25f, 1e-4f);
    EXPECT_NEAR(animator.transform().localScale().z, 1.25f, 1e-4f);
    EXPECT_NEAR(body->transform().localRotation(), 22.5f, 1e-3f);
    EXPECT_FALSE(body->activeSelf());
    Frames(15);
    EXPECT_TRUE(body->activeSelf());
    Frames(60);
    EXPECT_EQ(shadow->transform().localPosition().x, 10.0f) << "a one-shot clip holds its end";
}

TEST_F(AnimationClipTest, LoopingClipWrapsItsCurves) {
    auto clip = std::make_shared<AnimationClip>("Bob", 1.0f, true);
    clip->AddCurve("Body", SetLocalPositionY, AnimationCurve::Linear(0, 0, 1, 4));
    Play(clip, true);
    // Time 1.25 s wraps to 0.25 s in the one-second clip, so y is a quarter of 4.
    Frames(1 + 75);  // 1.25 s
    EXPECT_NEAR(body->transform().localPosition().y, 1.0f, 1e-3f);
}

struct EventCase {
    const char* what;
    bool loop;
    float speed;
    int frames;  // including the entry frame
    int starts, middles, ends;
};

// Lets GoogleTest name a case by its text in failure messages.
void PrintTo(const EventCase& k, std::ostream* os) { *os << k.what; }

class ClipEventTest : public AnimationClipTest, public ::testing::WithParamInterface<EventCase> {};

// A half-second clip with events at its start, middle and end.
TEST_P(ClipEventTest, EventsFireOncePerPass) {
    const EventCase& k = GetParam();
    auto clip = std::make_shared<AnimationClip>("Burst", 0.5f);
    // The events are added out of time order on purpose: firing must follow their times, not the
    // order of these calls.
    clip->AddEvent(0.25f, "Middle").AddEvent(0.5f, "End").AddEvent(0, "Start");
    Animator& animator = Play(clip, k.loop);
    animator.speed = k.speed;
    auto& recorder = animator.object().AddComponent<EventRecorder>();
    Frames(k.frames);
    // Indexing the map gives 0 for an event that never came, so cases expecting none need no
    // special handling.
    EXPECT_EQ(recorder.counts["Start"], k.starts) << k.what;
    EXPECT_EQ(recorder.counts["Middle"], k.middles) << k.what;
    EXPECT_EQ(recorder.counts["End"], k.ends) << k.what;
}

// The two looping cases both cover 0.9 s, the first in 54 steps, the second in a single step at
// speed 54. Start is passed at 0 and 0.5 s, Middle at 0.25 and 0.75 s, End at 0.5 s: 2, 2 and 1
// either way.
INSTANTIATE_TEST_SUITE_P(
    Passes, ClipEventTest,
    ::testing::Values(EventCase{"entry fires the start", false, 1, 1, 1, 0, 0},
                      EventCase{"halfway", false, 1, 1 + 15, 1, 1, 0},
                      EventCase{"at exactly the end", false, 1, 1 + 30, 1, 1, 1},
                      EventCase{"a one-shot clip fires once", false, 1, 1 + 120, 1, 1, 1},
                      EventCase{"each loop fires again", true, 1, 1 + 54, 2, 2, 1},
                      EventCase{"several passes in one frame", true, 54, 2, 2, 2, 1}));

TEST_F(AnimationClipTest, PlayedBackAndForthAnEventFiresEachTimeItIsPassedForwards) {
    auto clip = std::make_shared<AnimationClip>("Sway", 0.5f, true);
    clip->AddEvent(0.25f, "Middle");
    Animator& animator = Play(clip, true);
    auto& recorder = animator.object().AddComponent<EventRecorder>();
    Frames(1 + 20);  // to 1/3 s, past the middle
    animator.speed = -1;
    // Ten frames back lead from 20/60 s to 10/60 s, below the event's 0.25 s; the ten after that
    // cross it again.
    Frames(10);  // back before it: going backwards fires nothing
    EXPECT_EQ(recorder.counts["Middle"], 1);
    animator.speed = 1;
    Frames(10);  // and past it again
    EXPECT_EQ(recorder.counts["Middle"], 2);
}

TEST_F(AnimationClipTest, EndEventFiresBeforeTheTransitionAtTheEnd) {
    auto clip = std::make_shared<AnimationClip>("Bomb", 0.5f);
    clip->AddEvent(0.5f, "BombEnd");
    auto c = std::make_shared<AnimatorController>("Balloon");
    c->AddState("Bomb").Clip(clip).Behaviour<RecordingBehaviour>(Records());
    c->AddState("Gone").Behaviour<RecordingBehaviour>(Records());
    c->AddTransition("Bomb", "Gone").AtExitTime(1);
    Animator& animator = MakeAnimator(c);
    animator.object().AddComponent<EventRecorder>().log = log;
    // The entry frame and 30 advances reach 0.5 s, where the event and the exit time fall in the
    // same frame. Recorder and behaviours share one log, which shows their order.
    Frames(31);
    ASSERT_GE(log->size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log->end() - 4, log->end()),
              (std::vector<std::string>{"event BombEnd", "exit Bomb", "enter Gone", "tick Gone"}));
}

// A handler that destroys the balloon at once: the animator stops there.
class DestroyOnEvent : public Component, public AnimationEventReceiver {
public:
    // The object takes this component with it, so nothing may follow the call.
    void OnAnimationEvent(const std::string&) override { scene().DestroyNow(object()); }
};

TEST_F(AnimationClipTest, HandlerMayDestroyTheAnimatedObject) {
    auto clip = std::make_shared<AnimationClip>("Pop", 0.1f, true);
    clip->AddEvent(0, "Pop").AddEvent(0.05f, "Again");
    Animator& animator = Play(clip, true);
    animator.speed = 10;  // several passes per frame
    animator.object().AddComponent<DestroyOnEvent>();
    // Added after the destroying handler, so it would hear "Pop" second; the empty log shows that
    // the event is not passed on once the object is gone.
    animator.object().AddComponent<EventRecorder>().log = log;
    // `animator` refers to a destroyed component after this frame, which is why the object is
    // looked up by name.
    Frames(1);
    EXPECT_EQ(scene->Find("Cat"), nullptr);
    EXPECT_TRUE(log->empty()) << "nothing runs after the object is gone";
    Frames(3);
}

}  // namespace
}  // namespace wd::test
