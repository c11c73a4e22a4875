#include "content/EffectTemplates.h"

#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TransformSetters.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimationBinding.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/MyInput.h"
#include "game/input/MySound.h"

namespace wd::content {

namespace {

using Range = ParticleSystem::Range;

std::vector<const Sprite*> Sprites(GameAssets& assets, const std::vector<std::string>& names) {
    std::vector<const Sprite*> sprites;
    for (const std::string& name : names) sprites.push_back(&assets.SpriteNamed(name));
    return sprites;
}

/// A step curve through the frames 0, 1, 2 ... starting at the given times.
AnimationCurve FrameSteps(const std::vector<float>& starts) {
    AnimationCurve steps;
    for (size_t i = 0; i < starts.size(); ++i)
        steps.AddKey(starts[i], static_cast<float>(i), AnimationCurve::kConstant,
                     AnimationCurve::kConstant);
    return steps;
}

/// A one-shot flipbook on the object's own renderer: the frames at their start times, a
/// scale that pops open and settles, and a fade over the last part.
AnimatorControllerRef Flipbook(const std::string& name, std::vector<const Sprite*> frames,
                               const std::vector<float>& starts, float length, float fadeFrom,
                               float peakScale) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    AnimationCurve scale;
    scale.AddKey(0.0f, peakScale * 0.55f).AddKey(0.12f, peakScale).AddKey(0.3f, peakScale * 0.9f);
    AnimationCurve alpha;
    alpha.AddKey(0.0f, 1.0f).AddKey(fadeFrom, 1.0f).AddKey(length, 0.0f);
    clip->AddCurve("", SpriteFrameSetter(std::move(frames)), FrameSteps(starts))
        .AddCurve("", SetLocalScaleUniform, scale)
        .AddCurve("", SetSpriteAlpha, alpha);
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddState(name).Clip(clip);
    return controller;
}

SpriteRenderer& AddFlipbookRenderer(SceneObject& root, const Sprite* first,
                                    const AnimatorControllerRef& controller, const char* layer) {
    SpriteRenderer& renderer = root.AddComponent<SpriteRenderer>();
    renderer.SetSprite(first);
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(10);
    root.AddComponent<Animator>(controller);
    return renderer;
}

/// Particles thrown out from the centre of an effect, fading and shrinking as they go.
ParticleSystem& AddSpray(SceneObject& root, std::vector<const Sprite*> sprites, const char* layer) {
    ParticleSystem& spray = root.AddComponent<ParticleSystem>();
    spray.sprites = std::move(sprites);
    spray.startRotation = Range{0, 360};
    spray.endColor = Color{1, 1, 1, 0};
    spray.SetSortingLayerName(layer);
    spray.sortingOrder = 11;
    return spray;
}

/// The creature material, when a renderer (and so a GL context) is there to make it.
std::shared_ptr<const Material> CreatureMaterial(Engine& engine) {
    Renderer* renderer = engine.services().Find<Renderer>();
    return renderer ? std::make_shared<const Material>(renderer->shaders().CreatureMaterial())
                    : nullptr;
}

AudioSource& AddSource(SceneObject& parent, const std::string& sound, float volume,
                       bool music = false) {
    SceneObject& obj = parent.scene().CreateObject(sound, &parent);
    AudioSource& source = obj.AddComponent<AudioSource>();
    if (AudioLibrary* library = parent.scene().engine().services().Find<AudioLibrary>())
        source.SetClip(music ? library->GetMusic(sound) : library->Get(sound));
    source.SetVolume(volume);
    return source;
}

void AddSources(SceneObject& parent, const std::vector<std::string>& sounds, float volume,
                std::vector<Ref<AudioSource>>& into) {
    for (const std::string& sound : sounds) into.emplace_back(&AddSource(parent, sound, volume));
}

}  // namespace

TemplateRef MakeLiquidTemplate(Engine& engine) {
    GameAssets& assets = AssetsOf(engine);
    std::vector<const Sprite*> frames =
        Sprites(assets, {"splash_0", "splash_1", "splash_2", "splash_3"});
    std::shared_ptr<const Material> material = CreatureMaterial(engine);
    // Blot, bigger blot, the full splash held a while, then its scattered drops fading.
    AnimatorControllerRef splash =
        Flipbook("Splash", frames, {0.0f, 0.05f, 0.12f, 0.8f}, kLiquidSeconds - 0.1f, 0.85f, 1.5f);
    return MakeTemplate("LiquidParticle", [=](SceneObject& root) {
        SpriteRenderer& renderer = AddFlipbookRenderer(root, frames[0], splash, kEffectLayer);
        if (material) renderer.SetSharedMaterial(material);
        // The drops draw with the splash's own material, so they carry its pattern.
        ParticleSystem& drops = AddSpray(root, {frames[0]}, kEffectLayer);
        drops.useSpriteRendererMaterial = true;
        drops.burstCount = 10;
        drops.startSpeed = Range{2.5f, 4.5f};
        drops.startLifetime = Range{0.5f, 0.8f};
        drops.startSize = Range{0.14f, 0.3f};
        drops.endSizeFactor = 0.6f;
        drops.gravity = 7.0f;
        drops.drag = 0.8f;
        root.scene().Destroy(root, kLiquidSeconds);
    });
}

TemplateRef MakeStarTemplate(Engine& engine) {
    GameAssets& assets = AssetsOf(engine);
    std::vector<const Sprite*> burst = Sprites(assets, {"star_0", "star_1", "star_2", "star_3"});
    const Sprite* star = &assets.SpriteNamed("collection_star");
    AnimatorControllerRef ring =
        Flipbook("StarBurst", burst, {0.0f, 0.08f, 0.2f, 0.38f}, 0.7f, 0.45f, 1.6f);
    return MakeTemplate("StarParticle", [=](SceneObject& root) {
        AddFlipbookRenderer(root, burst[0], ring, kEffectLayer);
        // Little warm stars thrown out of the ring, then a short trail of late twinkles.
        ParticleSystem& stars = AddSpray(root, {star}, kEffectLayer);
        stars.burstCount = 10;
        stars.rateOverTime = 16;
        stars.duration = 0.35f;
        stars.spawnRadius = 0.15f;
        stars.startSpeed = Range{1.5f, 3.5f};
        stars.startLifetime = Range{0.6f, 1.1f};
        stars.startSize = Range{0.14f, 0.32f};
        stars.endSizeFactor = 0.3f;
        stars.angularVelocity = Range{-240, 240};
        stars.gravity = 0.8f;
        stars.drag = 2.5f;
        stars.startColor = Color::Bytes(255, 246, 196);
        stars.endColor = Color::Bytes(255, 214, 120, 0);
        stars.fadeIn = 0.08f;
    });
}

TemplateRef MakeCollectionStarTemplate(Engine& engine) {
    GameAssets& assets = AssetsOf(engine);
    std::vector<const Sprite*> burst = Sprites(assets, {"star_0", "star_1", "star_2", "star_3"});
    const Sprite* star = &assets.SpriteNamed("collection_star");
    AnimatorControllerRef ring =
        Flipbook("CollectionBurst", burst, {0.0f, 0.12f, 0.3f, 0.6f}, 1.2f, 0.8f, 2.2f);
    return MakeTemplate("CollectionStarParticle", [=](SceneObject& root) {
        AddFlipbookRenderer(root, burst[0], ring, kCollectionEffectLayer);
        // Big stars burst out and rise over the cell, and more keep coming, so the unlock
        // sparkles for the effect's whole life (game::MyParticle::kStarSeconds).
        ParticleSystem& stars = AddSpray(root, {star}, kCollectionEffectLayer);
        stars.burstCount = 12;
        stars.rateOverTime = 7;
        stars.duration = 1.6f;
        stars.spawnRadius = 0.2f;
        stars.startSpeed = Range{0.8f, 2.2f};
        stars.startLifetime = Range{1.0f, 1.4f};
        stars.startSize = Range{0.4f, 0.8f};
        stars.endSizeFactor = 0.25f;
        stars.angularVelocity = Range{-120, 120};
        stars.gravity = -1.6f;  // rises
        stars.drag = 1.2f;
        // Deep gold that stands out on the cream list, still half there as each one shrinks away.
        stars.startColor = Color::Bytes(255, 205, 70);
        stars.endColor = Color::Bytes(255, 150, 60, 110);
        stars.fadeIn = 0.1f;
    });
}

std::vector<TemplateRef> MakeEffectTemplates(Engine& engine) {
    return {MakeLiquidTemplate(engine), MakeStarTemplate(engine),
            MakeCollectionStarTemplate(engine)};
}

game::MySound& BuildSoundService(Scene& scene, SceneObject* parent) {
    SceneObject& obj = scene.CreateObject("MySound", parent);
    game::MySound& sound = obj.AddComponent<game::MySound>();
    // The ambient sounds are recorded quiet; the voices are dense and would stand out over
    // the pop they follow.
    AddSources(obj, {"birds1", "birds2", "breeze"}, 1.0f, sound.audioArray);
    AddSources(obj, {"meow1", "meow2", "meow3", "meow4", "purr", "dog", "rabbit", "penguin", "fox"},
               0.6f, sound.attachArray);
    AddSources(obj, {"item_get", "paint", "key_use", "unlock", "key_get"}, 1.0f, sound.commonArray);
    AudioSource& tune = AddSource(obj, "bgm_meadow", 0.6f, true);
    tune.SetLoop(true);
    tune.SetPlayOnStart(true);
    return sound;
}

void AttachInputSounds(game::MyInput& input) {
    input.audioArray.clear();
    AddSources(input.object(), {"touch", "drag", "release"}, 1.0f, input.audioArray);
}

}  // namespace wd::content
