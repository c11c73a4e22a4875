/*
 * Assembles the balloon spawner from a tuning object with two mark templates, a folder for flying
 * balloons and a folder for the one that waits. The rhythm of launches lives in an animator graph,
 * whose states carry the launching behaviours and whose clips serve only as clocks.
 * BuildSpawnerFolders sorts the balloon templates into lists by kind, matching them to the roster
 * by position, and then links the two folders. Marks have a graph of their own, with a looping
 * ride and a removal that a trigger starts.
 */
#include "content/SpawnerContent.h"

#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "content/Roster.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TransformSetters.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteAnimationBinding.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/FolderBalloon.h"
#include "game/field/FolderBalloonAppear.h"
#include "game/field/FolderBalloonFirst.h"
#include "game/field/MyBalloonParam.h"
#include "game/field/RemoveAnimation.h"

namespace wd::content {
namespace {

using game::FolderControl;

/// The most balloons in flight at once; one more pushes the oldest out.
constexpr int kMaxBalloons = 10;
/// Marks draw over their balloon and its riders, big enough to read at a glance on its
/// shoulder.
constexpr const char* kMarkLayer = "Balloon";
constexpr int kMarkOrder = 50;
constexpr float kMarkScale = 0.8f;

/// The folder's list of balloons of `kind`.
std::vector<TemplateRef>& TemplatesOf(game::FolderBalloon& folder,
                                      game::BalloonAction::BalloonType kind) {
    using Kind = game::BalloonAction::BalloonType;
    switch (kind) {
        case Kind::Tora:
            return folder.toraArray;
        case Kind::Big:
            return folder.bigArray;
        case Kind::Accessory:
            return folder.accessoryArray;
        case Kind::Item:
            return folder.rewardArray;
        // Max has no list of its own and ends up with Normal, so the function returns a usable
        // list whatever it is given.
        case Kind::Normal:
        case Kind::Max:
            break;
    }
    return folder.normalArray;
}

/// A mark bounces and sways while it rides, so that it reads as something to look at even
/// at the edge of the eye, and fades over its two-second hop when it goes.
AnimatorControllerRef MarkController() {
    // Both curves end on the value they start from (scale 1, rotation 0) at 1.2 seconds, the
    // clip's length, so the loop restarts without a jump.
    auto throb = std::make_shared<AnimationClip>("MarkThrob", 1.2f, true);
    throb->AddCurve(
        "Icon", SetLocalScaleUniform,
        AnimationCurve(
            {{0, 1}, {0.15f, 1.22f}, {0.35f, 0.95f}, {0.55f, 1.08f}, {0.8f, 1}, {1.2f, 1}}));
    throb->AddCurve("Icon", SetLocalRotation,
                    AnimationCurve({{0, 0}, {0.3f, 10}, {0.6f, 0}, {0.9f, -10}, {1.2f, 0}}));
    // Takes its length from RemoveAnimation, so the fade and the hop end together. The fade begins
    // only at 0.5 seconds: with a life of 2 seconds the mark is at half alpha at 1.25.
    auto fade = std::make_shared<AnimationClip>("MarkRemove", game::RemoveAnimation::kLifeSeconds);
    fade->AddCurve("Icon", SetSpriteAlpha,
                   AnimationCurve::Linear(0.5f, 1, game::RemoveAnimation::kLifeSeconds, 0));
    auto graph = std::make_shared<AnimatorController>("Mark");
    graph->AddTrigger("Remove");
    graph->AddState("Ride").Clip(throb);
    graph->AddState("Remove").Clip(fade);
    // Leaves from any state, so the removal doesn't wait for the throb to finish its round.
    // "Remove" is both the trigger's and the state's name.
    graph->AddAnyStateTransition("Remove").WhenTrigger("Remove");
    return graph;
}

// The sprite and the graph are looked up once, outside the builder, which captures them. The
// sprite is captured as a plain pointer, so the assets must outlive the template.
TemplateRef MakeMark(Engine& engine, const std::string& name, const std::string& sprite) {
    const Sprite* icon = &AssetsOf(engine).SpriteNamed(sprite);
    AnimatorControllerRef graph = MarkController();
    return MakeTemplate(name, [icon, graph](SceneObject& root) {
        // The clips address this child by the path "Icon", so a new name here needs the same
        // change in MarkController. Since they move only the child, the root's own transform stays
        // free for placing the mark and for its hop.
        SceneObject& iconObj = root.scene().CreateObject("Icon", &root);
        SpriteRenderer& renderer = iconObj.AddComponent<SpriteRenderer>();
        renderer.SetSprite(icon);
        renderer.SetSortingLayerName(kMarkLayer);
        renderer.SetSortingOrder(kMarkOrder);
        root.AddComponent<Animator>(graph);
        root.AddComponent<game::RemoveAnimation>();
    });
}

}  // namespace

// The clips have no curves and only measure time. At one second long they make the playing speed
// easy to derive from a wait: a wait of 4 seconds means a speed of 0.25.
AnimatorControllerRef SpawnTimerController() {
    auto graph = std::make_shared<AnimatorController>("BalloonTimer");
    graph->AddState("FirstAppear")
        .Clip(std::make_shared<AnimationClip>("BalloonFirstWait", 1.0f))
        .Behaviour<game::FolderBalloonFirst>();
    graph->AddState("Appear")
        .Clip(std::make_shared<AnimationClip>("BalloonWait", 1.0f))
        .Behaviour<game::FolderBalloonAppear>();
    // An exit time of 1 is the end of the clip, so the first wait runs in full before the
    // launching state is entered.
    graph->AddTransition("FirstAppear", "Appear").AtExitTime(1);
    // The state leads back to itself instead of looping its clip, so it is entered anew after each
    // wait.
    graph->AddTransition("Appear", "Appear").AtExitTime(1);
    return graph;
}

game::MyBalloonParam& BuildBalloonParam(Scene& scene, SceneObject* parent) {
    auto& param = scene.CreateObject("MyBalloonParam", parent).AddComponent<game::MyBalloonParam>();
    param.optionObjScale = {kMarkScale, kMarkScale};
    // A mark is picked by its position here, so the order has to stay in step with OptionObjType.
    param.optionObjArray = {MakeMark(scene.engine(), "MarkNew", "mark_new"),
                            MakeMark(scene.engine(), "MarkVideo", "mark_video")};
    return param;
}

// Index i means the same balloon in `balloonTemplates` and in roster::kBalloons, so the caller
// must pass the templates in roster order; nothing here compares their names.
SpawnerFolders BuildSpawnerFolders(Scene& scene, SceneObject& container,
                                   const std::vector<TemplateRef>& balloonTemplates) {
    SceneObject& balloonObj = scene.CreateObject("Balloon", &container);
    auto& balloon = balloonObj.AddComponent<game::FolderBalloon>();
    balloon.type = FolderControl::FolderType::Balloon;
    balloon.max = kMaxBalloons;
    balloon.enableReset = true;
    // The full list keeps the catalogue's order, while the lists by kind filled below each hold a
    // part of it.
    balloon.template1Array = balloonTemplates;
    // Template 3, for example, is a Tora in the roster and becomes the first entry of toraArray.
    // The loop stops at the shorter of the two lists; templates beyond the roster stay in
    // template1Array but join no kind.
    for (size_t i = 0; i < balloonTemplates.size() && i < roster::kBalloons.size(); ++i)
        TemplatesOf(balloon, roster::kBalloons[i].kind).push_back(balloonTemplates[i]);
    balloonObj.AddComponent<Animator>(SpawnTimerController());

    SceneObject& nextObj = scene.CreateObject("NextBalloon", &container);
    auto& next = nextObj.AddComponent<FolderControl>();
    next.type = FolderControl::FolderType::NextBalloon;
    next.hideWithStart = true;
    // A reset throws away the balloon that was waiting, with the queue it came from.
    next.enableReset = true;
    balloon.nextBalloon = &next;
    // Both are components of objects in the scene, which owns them; the references are good only
    // as long as those objects are.
    return {balloon, next};
}

}  // namespace wd::content
