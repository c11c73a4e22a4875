/*
 * Builds the balloon's clips from curves and sprite frames and wires them into one controller.
 * Drift, Squish and Bomb animate the same child, kBodyName, so each has to set whatever the one
 * before may have left changed. The Hold and Bomb flags and the Remove trigger move the graph
 * between them.
 */
#include "content/BalloonAnimator.h"

#include <memory>

#include "content/TemplateParts.h"
#include "engine/anim/TransformSetters.h"
#include "engine/render/SpriteAnimationBinding.h"
#include "game/objects/BalloonAction.h"

namespace wd::content {
namespace {

constexpr float kSquishSeconds = 0.6f;
constexpr float kSquishWide = 1.08f, kSquishFlat = 0.92f;
constexpr float kBurstFrameSeconds = 0.08f;

AnimationClipRef Drift(const Sprite& body) {
    auto clip = std::make_shared<AnimationClip>("Drift", 1.0f, true);
    AddFrames(*clip, kBodyName, {&body}, 1.0f);
    // Letting go can cut Squish off mid-swell, so scale and alpha are set back to 1 here.
    clip->AddCurve(kBodyName, SetLocalScaleUniform, Hold(1));
    clip->AddCurve(kBodyName, SetSpriteAlpha, Hold(1));
    return clip;
}

/// Held: the body swells sideways and flattens, and back, while the finger stays.
AnimationClipRef Squish() {
    auto clip = std::make_shared<AnimationClip>("Squish", kSquishSeconds, true);
    AnimationCurve wide, flat;
    // Width goes 1, 1.08, 1 at 0, 0.3 and 0.6 s; ending where it began, it repeats without a jump.
    wide.AddKey(0, 1).AddKey(kSquishSeconds / 2, kSquishWide).AddKey(kSquishSeconds, 1);
    flat.AddKey(0, 1).AddKey(kSquishSeconds / 2, kSquishFlat).AddKey(kSquishSeconds, 1);
    clip->AddCurve(kBodyName, SetLocalScaleX, wide);
    clip->AddCurve(kBodyName, SetLocalScaleY, flat);
    return clip;
}

/// The burst frames, then nothing; the end marks the burst as done.
AnimationClipRef Burst(const std::vector<const Sprite*>& frames) {
    // One frame longer than the pictures: 4 frames last 0.08 * 5 = 0.4 s, the last 0.08 s of it
    // blank.
    const float seconds = kBurstFrameSeconds * static_cast<float>(frames.size() + 1);
    auto clip = std::make_shared<AnimationClip>("Bomb", seconds, false);
    AddFrames(*clip, kBodyName, frames, kBurstFrameSeconds);
    clip->AddCurve(kBodyName, SetLocalScaleUniform, Hold(1));
    AnimationCurve gone;
    // Constant tangents make alpha a step, not a fade: with 4 frames it is 1 until 0.32 s, then 0.
    gone.AddKey(0, 1, AnimationCurve::kConstant, AnimationCurve::kConstant)
        .AddKey(seconds - kBurstFrameSeconds, 0, AnimationCurve::kConstant,
                AnimationCurve::kConstant);
    clip->AddCurve(kBodyName, SetSpriteAlpha, gone);
    clip->AddEvent(seconds, game::BalloonAction::kBombEndEvent);
    return clip;
}

}  // namespace

AnimationClipRef MakeBalloonRemoval() {
    return RemovalClip("Remove", kBalloonRemoveSeconds, {kBodyName});
}

AnimatorControllerRef MakeBalloonController(const std::string& name, const Sprite& body,
                                            const std::vector<const Sprite*>& burstFrames,
                                            AnimationClipRef removal) {
    // The removal clip is handed in so that the balloon's endAnimation and this graph can share
    // one clip.
    auto c = std::make_shared<AnimatorController>(name);
    c->AddBool("Hold").AddBool("Bomb").AddTrigger("Remove");
    c->AddState("Drift").Clip(Drift(body));
    c->AddState("Squish").Clip(Squish());
    c->AddState("Bomb").Clip(Burst(burstFrames));
    c->AddState("Remove").Clip(std::move(removal));
    // From any state, so a balloon can be removed even in the middle of its burst.
    c->AddAnyStateTransition("Remove").WhenTrigger("Remove");
    // Squish needs its own way to Bomb, or a held balloon could not burst until let go. Bomb
    // itself leads only to Remove.
    for (const char* state : {"Drift", "Squish"})
        c->AddTransition(state, "Bomb").WhenBool("Bomb", true);
    c->AddTransition("Drift", "Squish").WhenBool("Hold", true);
    c->AddTransition("Squish", "Drift").WhenBool("Hold", false);
    return c;
}

}  // namespace wd::content
