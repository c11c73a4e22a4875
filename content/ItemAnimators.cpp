#include "content/ItemAnimators.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "content/CreatureAnimator.h"
#include "content/Roster.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TransformSetters.h"
#include "engine/render/SpriteAnimationBinding.h"
#include "game/objects/ItemKeyGet.h"
#include "game/objects/ItemMoveCollection.h"
#include "game/objects/ItemPaintSet.h"
#include "game/objects/ItemRemove.h"
#include "game/objects/ItemRotate.h"

namespace wd::content {
namespace {

using game::ItemKeyGet;
using game::ItemMoveCollection;
using game::ItemPaintSet;
using game::ItemRemove;
using game::ItemRotate;

/// The state every item waits in until it is let go.
constexpr const char* kIdle = "Idle";
/// Where an item sits while it rides a balloon.
constexpr const char* kRide = "Ride";
/// The last state of every effect.
constexpr const char* kEnd = "End";
/// The clips move the item's own object, which carries its picture.
constexpr const char* kBodyPath = "";

/// A clip that fades the item's picture out over `seconds`.
AnimationClipRef FadeOut(const std::string& name, float seconds) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    clip->AddCurve(kBodyPath, SetSpriteAlpha, AnimationCurve::Linear(0, 1, seconds, 0));
    return clip;
}

/// A clip that turns the item about its pivot through `keys` (time, degrees).
AnimationClipRef Turn(const std::string& name, float seconds,
                      std::vector<AnimationCurve::Key> keys) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    clip->AddCurve(kBodyPath, SetLocalRotation, AnimationCurve(std::move(keys)));
    return clip;
}

/// The graph every item shares: waiting, the removal, and the vanishing at the end of the
/// effect. `effect` adds the effect's states after "Jump", the first of them named `first`,
/// the last one leading to "End" when its clip has played.
AnimatorControllerRef ItemGraph(const std::string& name, const std::string& first,
                                const std::string& last,
                                const std::function<void(AnimatorController&)>& effect,
                                float fadeSeconds) {
    auto graph = std::make_shared<AnimatorController>(name);
    graph->AddBool("InBalloon").AddBool("Hold").AddTrigger("Jump").AddTrigger("Remove");
    // A rider draws in front of its balloon, as the cats do, and goes back to the field's
    // layer before its effect plays there.
    graph->AddState(kIdle).Clip(MakeRideLayerClip(name + "Idle", false));
    graph->AddState(kRide).Clip(MakeRideLayerClip(name + "Ride", true));
    graph->AddState("Remove").Clip(ItemEndAnimation());
    effect(*graph);
    if (first != kEnd)
        graph->AddState(kEnd).Clip(FadeOut(name + "End", fadeSeconds)).Behaviour<ItemRemove>();
    graph->AddAnyStateTransition("Remove").WhenTrigger("Remove");
    graph->AddTransition(kIdle, kRide).WhenBool("InBalloon", true);
    graph->AddTransition(kRide, kIdle).WhenBool("InBalloon", false);
    graph->AddTransition(kIdle, first).WhenTrigger("Jump");
    if (last != kEnd) graph->AddTransition(last, kEnd).AtExitTime(1);
    return graph;
}

/// Paint every cat: the can tips over and pours while the cats take its pattern one by one.
AnimatorControllerRef PaintCan() {
    return ItemGraph(
        "PaintCan", "Paint", "Paint",
        [](AnimatorController& graph) {
            graph.AddState("Paint")
                .Clip(Turn("PaintCanPour", 1.5f, {{0, 0}, {0.3f, 110}, {1.2f, 110}, {1.5f, 90}}))
                .Behaviour<ItemPaintSet>()
                .ClearOnEntry("Jump");
        },
        0.5f);
}

/// Fly to the centre with stars: a spinning flight that starts and lands gently, overshooting a
/// little.
AnimatorControllerRef StarCandy() {
    return ItemGraph(
        "StarCandy", "Rotate", "Rotate",
        [](AnimatorController& graph) {
            graph.AddState("Rotate")
                .Clip(Turn("StarCandySpin", 1.0f, {{0, 0, 0, 720}, {1, 720, 720, 0}}))
                .Behaviour<ItemRotate>([](ItemRotate& b) {
                    b.movingCurve =
                        AnimationCurve({{0, 0, 0, 0}, {0.8f, 1.08f, 0.5f, 0.5f}, {1, 1, 0, 0}});
                })
                .ClearOnEntry("Jump");
        },
        0.3f);
}

/// Give a key: the key wiggles as it is taken and flies off to the book button, where the key
/// count goes up.
AnimatorControllerRef Key() {
    return ItemGraph(
        "Key", "KeyGet", "KeyGet",
        [](AnimatorController& graph) {
            graph.AddState("KeyGet")
                .Clip(Turn("KeyWiggle", 1.0f,
                           {{0, 0}, {0.2f, 25}, {0.4f, -25}, {0.6f, 15}, {0.8f, 0}}))
                .Behaviour<ItemKeyGet>()
                .Behaviour<ItemMoveCollection>()
                .ClearOnEntry("Jump");
        },
        0.4f);
}

/// Fly to the collection corner, hurrying off and slowing down on arrival.
AnimatorControllerRef Letter() {
    return ItemGraph(
        "Letter", "MoveCollection", "MoveCollection",
        [](AnimatorController& graph) {
            graph.AddState("MoveCollection")
                .Clip(Turn("LetterTilt", 1.0f, {{0, 0}, {0.3f, 20}, {1, 0}}))
                .Behaviour<ItemMoveCollection>()
                .ClearOnEntry("Jump");
        },
        0.3f);
}

/// Vanish: the bubble fades at once.
AnimatorControllerRef Bubble() {
    return ItemGraph(
        "Bubble", kEnd, kEnd,
        [](AnimatorController& graph) {
            graph.AddState(kEnd)
                .Clip(FadeOut("BubblePop", 0.4f))
                .Behaviour<ItemRemove>()
                .ClearOnEntry("Jump");
        },
        0.4f);
}

/// One graph per item template, in the roster's order.
constexpr std::array<AnimatorControllerRef (*)(), 5> kItemGraphs{PaintCan, StarCandy, Key, Letter,
                                                                 Bubble};
static_assert(kItemGraphs.size() == roster::kItemTemplates.size(), "one graph per roster item");

}  // namespace

AnimationClipRef ItemEndAnimation() { return FadeOut("ItemRemoved", 0.5f); }

AnimatorControllerRef ItemAnimatorController(int index) {
    if (index < 0 || index >= static_cast<int>(kItemGraphs.size())) return nullptr;
    return kItemGraphs[static_cast<size_t>(index)]();
}

}  // namespace wd::content
