/*
 * Small builders from which templates put together their parts and clips. Clips find a part by its
 * path, so the name given to AddSpriteChild must be the one later passed to AddFrames or
 * RemovalClip. The renderer and the sound library are looked up as optional services, so templates
 * can be built without either.
 */
#include "content/TemplateParts.h"

#include "content/GameAssets.h"
#include "engine/anim/TransformSetters.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimationBinding.h"
#include "engine/render/SpriteRenderer.h"

namespace wd::content {
namespace {
/// How small a removed part has become when it vanishes.
constexpr float kRemovedScale = 0.3f;
}  // namespace

// The sprite is handed on by address, so pass one that outlives the child, such as an atlas
// sprite, and not a temporary.
SpriteRenderer& AddSpriteChild(SceneObject& parent, const std::string& name, const Sprite& sprite,
                               const std::string& layer, int order) {
    SceneObject& child = parent.scene().CreateObject(name, &parent);
    SpriteRenderer& renderer = child.AddComponent<SpriteRenderer>();
    renderer.SetSprite(&sprite);
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Each call makes a new copy of the material; keep the pointer to share one among several sprites.
std::shared_ptr<const Material> CreatureMaterial(Engine& engine) {
    Renderer* renderer = engine.services().Find<Renderer>();
    return renderer ? std::make_shared<const Material>(renderer->shaders().CreatureMaterial())
                    : nullptr;
}

AudioSource& AddSound(SceneObject& parent, Engine& engine, const std::string& childName,
                      const std::string& sound) {
    AudioSource& source =
        parent.scene().CreateObject(childName, &parent).AddComponent<AudioSource>();
    // The child exists with or without a library, so callers can keep the returned source either
    // way.
    if (AudioLibrary* library = engine.services().Find<AudioLibrary>())
        source.SetClip(library->Get(sound));
    return source;
}

std::vector<const Sprite*> SpritesNamed(const GameAssets& assets,
                                        const std::vector<std::string>& names) {
    std::vector<const Sprite*> sprites;
    // Order and repeats are kept, since a frame curve picks sprites by their position.
    for (const std::string& name : names) sprites.push_back(&assets.SpriteNamed(name));
    return sprites;
}

// Constant tangents make the value jump from frame to frame instead of sliding. Three frames of
// 0.1 seconds give the keys (0, 0), (0.1, 1) and (0.2, 2); no key closes the last frame, so the
// clip's length decides how long it shows.
AnimationCurve FrameSteps(int frameCount, float frameSeconds) {
    AnimationCurve curve;
    for (int i = 0; i < frameCount; ++i)
        curve.AddKey(frameSeconds * static_cast<float>(i), static_cast<float>(i),
                     AnimationCurve::kConstant, AnimationCurve::kConstant);
    return curve;
}

AnimationCurve Hold(float value) {
    return AnimationCurve({{0, value, AnimationCurve::kConstant, AnimationCurve::kConstant}});
}

// The curve's value is an index into `frames`, and its key count comes from the same list, so it
// stays in range. Four frames of 0.125 seconds need a clip of 0.5 for the last to get its full
// time.
void AddFrames(AnimationClip& clip, const std::string& path,
               const std::vector<const Sprite*>& frames, float frameSeconds) {
    clip.AddCurve(path, SpriteFrameSetter(frames),
                  FrameSteps(static_cast<int>(frames.size()), frameSeconds));
}

AnimationClipRef RemovalClip(const std::string& name, float seconds,
                             const std::vector<std::string>& parts) {
    // Not looped: starting over would bring the removed parts back at full size.
    auto clip = std::make_shared<AnimationClip>(name, seconds, false);
    for (const std::string& part : parts) {
        // Both curves span the whole clip: halfway through, a part has alpha 0.5, and it reaches 0
        // just as the scale reaches 0.3.
        clip->AddCurve(part, SetSpriteAlpha, AnimationCurve::Linear(0, 1, seconds, 0));
        clip->AddCurve(part, SetLocalScaleUniform,
                       AnimationCurve::EaseInOut(0, 1, seconds, kRemovedScale));
    }
    return clip;
}

}  // namespace wd::content
