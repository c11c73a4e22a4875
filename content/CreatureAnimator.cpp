#include "content/CreatureAnimator.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameAssets.h"
#include "content/TemplateParts.h"
#include "engine/anim/TransformSetters.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/NekoAction.h"

namespace wd::content {
namespace {

/// The five pictures drawn per creature; the rightward directions are their mirror images.
constexpr std::array<const char*, 5> kPictures{"down", "down_left", "left", "up_left", "up"};
/// The picture of each MoveDir sector 0 to 7 (0 right = left mirrored, 1 up-right = up-left
/// mirrored, 7 down-right = down-left mirrored).
constexpr std::array<const char*, 8> kPictureOfDir{"left", "up_left",   "up",   "up_left",
                                                   "left", "down_left", "down", "down_left"};
constexpr float kWalkFrameSeconds = 0.15f;
constexpr int kWalkFrames = 4;
constexpr float kWalkSeconds = kWalkFrameSeconds * kWalkFrames;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 0.35f;
constexpr float kHeldSeconds = 0.6f;
/// A held creature hangs this far above its shadow, which stays where its feet were.
constexpr float kHeldLift = 0.3f;
/// Sorting orders: the shadow under the body on the field; a rider in front of its balloon.
constexpr int kFieldOrder = 1;
constexpr int kRideOrder = 2;

/// Riding (value 1) moves the body up to the balloons' layer, in front of the balloon.
void SetRideLayer(SceneObject& target, float value) {
    auto* renderer = target.GetComponent<SpriteRenderer>();
    if (!renderer) return;
    const bool riding = value >= 0.5f;
    // Runs every frame: nothing to do while the layer is already right.
    static constexpr std::string_view kBalloon = kBalloonLayer, kField = kFieldLayer;
    const std::string_view layer = riding ? kBalloon : kField;
    if (renderer->sortingLayerName() == layer) return;
    // A display piece of the collection keeps the layer its cell gave it.
    const auto* chara = target.GetComponentInParent<game::CharaAction>();
    if (chara && chara->startMode == game::CharaAction::StartMode::Collection) return;
    renderer->SetSortingLayerName(std::string(layer));
    renderer->SetSortingOrder(riding ? kRideOrder : kFieldOrder);
}

/// How a pose is played: in a balloon or on the field; whether it ends each pass with the
/// jump's end event (the ground poses do, so that a creature let go without a leap, a plain
/// release, walks on as no longer jumping once it is back on its feet); whether it shows or
/// hides the shadow (creatures only: an item keeps its shadow hidden for good once it rode).
struct PoseStyle {
    bool riding = false;
    bool endsJump = false;
    bool drivesShadow = false;
    bool lifted = false;  ///< held up off the ground, above the shadow
};

AnimationClipRef Pose(const std::string& name, const std::vector<const Sprite*>& frames,
                      float seconds, PoseStyle style) {
    auto clip = std::make_shared<AnimationClip>(name, seconds, true);
    if (!frames.empty())
        AddFrames(*clip, kBodyName, frames, seconds / static_cast<float>(frames.size()));
    clip->AddCurve(kBodyName, SetLocalPositionY, Hold(style.lifted ? kHeldLift : 0.0f));
    clip->AddCurve(kBodyName, SetRideLayer, Hold(style.riding ? 1.0f : 0.0f));
    if (style.drivesShadow)
        clip->AddCurve(kShadowName, SetActiveFlag, Hold(style.riding ? 0.0f : 1.0f));
    if (style.endsJump) clip->AddEvent(seconds, game::NekoAction::kJumpEndEvent);
    return clip;
}

/// The leap: a hop of the body; its end clears nowJumping.
AnimationClipRef Leap(const std::string& name, const std::vector<const Sprite*>& frames,
                      bool drivesShadow) {
    auto clip = std::make_shared<AnimationClip>(name, kJumpSeconds, false);
    if (!frames.empty())
        AddFrames(*clip, kBodyName, frames, kJumpSeconds / static_cast<float>(frames.size()));
    AnimationCurve hop;
    hop.AddKey(0, 0).AddKey(kJumpSeconds / 2, kJumpHeight).AddKey(kJumpSeconds, 0);
    clip->AddCurve(kBodyName, SetLocalPositionY, hop);
    clip->AddCurve(kBodyName, SetRideLayer, Hold(0));
    if (drivesShadow) clip->AddCurve(kShadowName, SetActiveFlag, Hold(1));
    clip->AddEvent(kJumpSeconds, game::NekoAction::kJumpEndEvent);
    return clip;
}

void AddParameters(AnimatorController& c, bool walks) {
    if (walks) c.AddInteger("MoveDir", -1);
    c.AddBool("InBalloon").AddTrigger("Jump").AddBool("Hold").AddTrigger("Remove");
}

/// Riding, leaping, being held and going away, shared by creatures and props; `ground` is
/// the state they come back to.
void AddCommonStates(AnimatorController& c, const std::vector<std::string>& groundStates,
                     const std::string& ground, AnimationClipRef ride, AnimationClipRef held,
                     AnimationClipRef leap, AnimationClipRef removal) {
    c.AddState("Ride").Clip(std::move(ride));
    c.AddState("Held").Clip(std::move(held));
    c.AddState("Jump").Clip(std::move(leap));
    c.AddState("Remove").Clip(std::move(removal));
    c.AddAnyStateTransition("Remove").WhenTrigger("Remove");
    for (const std::string& state : groundStates) {
        c.AddTransition(state, "Ride").WhenBool("InBalloon", true);
        c.AddTransition(state, "Jump").WhenTrigger("Jump");
        c.AddTransition(state, "Held").WhenBool("Hold", true);
    }
    c.AddTransition("Ride", "Jump").WhenTrigger("Jump");
    c.AddTransition("Ride", ground).WhenBool("InBalloon", false);
    c.AddTransition("Held", "Jump").WhenTrigger("Jump");
    c.AddTransition("Held", ground).WhenBool("Hold", false);
    c.AddTransition("Jump", ground).AtExitTime(1);
}

}  // namespace

AnimationClipRef MakeCharacterRemoval() {
    return RemovalClip("Remove", kCharacterRemoveSeconds, {kBodyName, kShadowName});
}

AnimationClipRef MakeRideLayerClip(const std::string& name, bool riding) {
    return Pose(name, {}, kWalkSeconds, {riding, false, false});
}

AnimatorControllerRef MakeCreatureController(const GameAssets& assets, const std::string& prefix,
                                             AnimationClipRef removal) {
    auto c = std::make_shared<AnimatorController>(prefix);
    AddParameters(*c, true);
    constexpr PoseStyle kWalking{false, true, true};
    std::vector<std::string> ground;
    for (const char* picture : kPictures) {
        const std::string p = picture;
        std::vector<std::string> walk;
        for (int i = 0; i < kWalkFrames; ++i)
            walk.push_back(prefix + "_walk_" + p + "_" + std::to_string(i));
        c->AddState("Stand_" + p)
            .Clip(Pose("Stand_" + p, SpritesNamed(assets, {prefix + "_stand_" + p + "_0"}),
                       kWalkSeconds, kWalking));
        c->AddState("Walk_" + p)
            .Clip(Pose("Walk_" + p, SpritesNamed(assets, walk), kWalkSeconds, kWalking));
        ground.push_back("Stand_" + p);
        ground.push_back("Walk_" + p);
    }
    const std::string jump = prefix + "_jump_down_";
    AddCommonStates(
        *c, ground, "Stand_down",
        Pose("Ride", SpritesNamed(assets, {prefix + "_ride_down_0"}), kWalkSeconds,
             {true, false, true}),
        Pose("Held", SpritesNamed(assets, {prefix + "_held_down_0"}), kHeldSeconds,
             {false, false, true, true}),
        Leap("Jump", SpritesNamed(assets, {jump + "0", jump + "1", jump + "1", jump + "0"}), true),
        std::move(removal));
    // Walking: each sector's picture from every ground state; standing keeps the picture.
    for (const std::string& from : ground) {
        for (int dir = 0; dir < static_cast<int>(kPictureOfDir.size()); ++dir) {
            const std::string to = std::string("Walk_") + kPictureOfDir[static_cast<size_t>(dir)];
            if (to != from) c->AddTransition(from, to).WhenIntEquals("MoveDir", dir);
        }
        if (from.rfind("Walk_", 0) == 0)
            c->AddTransition(from, "Stand_" + from.substr(5)).WhenIntEquals("MoveDir", -1);
    }
    return c;
}

AnimatorControllerRef MakePropController(const std::string& name, AnimationClipRef removal) {
    auto c = std::make_shared<AnimatorController>(name);
    AddParameters(*c, false);
    // A prop's picture never changes: its poses only move it between the layers.
    c->AddState("Idle").Clip(MakeRideLayerClip("Idle", false));
    AddCommonStates(*c, {"Idle"}, "Idle", MakeRideLayerClip("Ride", true),
                    Pose("Held", {}, kHeldSeconds, {false, false, false, true}),
                    Leap("Jump", {}, false), std::move(removal));
    return c;
}

}  // namespace wd::content
