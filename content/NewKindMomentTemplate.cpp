/*
 * Makes the template for a short banner effect: a child sprite that a single clip scales, moves
 * and fades, with a burst of particles behind it. The root carries the animator, the particles and
 * the NewKindMoment component, whose life sets the clip's length and whose reach is worked out
 * from the clip's peak values. The sprites and the graph are fetched once, outside the building
 * function, and reused each time it runs.
 */
#include "content/NewKindMomentTemplate.h"

#include <memory>

#include "content/EffectTemplates.h"
#include "content/GameAssets.h"
#include "content/TemplateParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TransformSetters.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteAnimationBinding.h"
#include "game/objects/NewKindMoment.h"

namespace wd::content {
namespace {

using game::NewKindMoment;

// The curves find their target by this name, so the child has to be created under it.
constexpr const char* kBannerName = "Banner";
// Over every creature and balloon, and over the field's other effects.
constexpr int kBannerOrder = 30;
// The most the banner swells (its pop) and rises (its bob) in its animation.
constexpr float kPeakScale = 1.2f;
constexpr float kBobHeight = 0.1f;

/// Pops open past its size and settles, bobs while it shows, and fades over its last part.
AnimatorControllerRef MomentController() {
    // The fixed key times run up to 1.4 s, so the life has to stay longer than that for the keys
    // to keep their order.
    constexpr float life = NewKindMoment::kLifeSeconds;
    auto clip = std::make_shared<AnimationClip>("NewKind", life);
    AnimationCurve scale;
    scale.AddKey(0, 0.3f).AddKey(0.18f, kPeakScale).AddKey(0.32f, 1.0f).AddKey(life, 1.0f);
    AnimationCurve bob;
    bob.AddKey(0, -kBobHeight)
        .AddKey(0.32f, kBobHeight / 2)
        .AddKey(0.9f, 0)
        .AddKey(1.4f, kBobHeight / 2)
        .AddKey(life, kBobHeight);
    clip->AddCurve(kBannerName, SetLocalScaleUniform, scale)
        .AddCurve(kBannerName, SetLocalPositionY, bob)
        .AddCurve(kBannerName, SetSpriteAlpha, AnimationCurve::Linear(life - 0.4f, 1, life, 0));
    auto graph = std::make_shared<AnimatorController>("NewKind");
    graph->AddState("Show").Clip(clip);
    return graph;
}

}  // namespace

TemplateRef MakeNewKindMoment(Engine& engine) {
    const Sprite& banner = AssetsOf(engine).SpriteNamed("ui_new");
    const Sprite* sparkle = &AssetsOf(engine).SpriteNamed("collection_star");
    AnimatorControllerRef graph = MomentController();
    return MakeTemplate("NewKindMoment", [&banner, sparkle, graph](SceneObject& root) {
        AddSpriteChild(root, kBannerName, banner, kEffectLayer, kBannerOrder);
        root.AddComponent<Animator>(graph);
        const Vec3 size = banner.LocalMax() - banner.LocalMin();
        // Half the banner's size at its largest, plus its highest rise. A banner of 2 by 1 units
        // gives {1.2, 0.7}: 2 x 1.2 / 2, and 1 x 1.2 / 2 + 0.1. The swell and the rise peak at
        // different times, so the height is a little generous.
        root.AddComponent<NewKindMoment>().reach = {size.x * kPeakScale / 2,
                                                    size.y * kPeakScale / 2 + kBobHeight};
        // A few sparkles thrown out as the banner pops open.
        ParticleSystem& sparkles = root.AddComponent<ParticleSystem>();
        // The particles sit on the root, so the curves that scale and fade the banner child leave
        // them alone.
        sparkles.sprites = {sparkle};
        sparkles.SetSortingLayerName(kEffectLayer);
        sparkles.sortingOrder = kBannerOrder - 1;
        sparkles.burstCount = 6;
        sparkles.spawnRadius = 0.3f;
        sparkles.startSpeed = ParticleSystem::Range{0.8f, 1.8f};
        sparkles.startLifetime = ParticleSystem::Range{0.5f, 0.9f};
        sparkles.startSize = ParticleSystem::Range{0.12f, 0.24f};
        sparkles.endSizeFactor = 0.3f;
        sparkles.drag = 2.0f;
        sparkles.startColor = Color::Bytes(255, 246, 196);
        sparkles.endColor = Color::Bytes(255, 214, 120, 0);
    });
}

}  // namespace wd::content
