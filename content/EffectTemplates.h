#pragma once
// The play field's feedback as authored content: the effect templates of MyParticle (a paint
// splash that shows a pattern, a burst of stars, the collection's sparkle) and the sound
// sources of MySound and of the touch input, with their clips and volumes.
#include <vector>

#include "engine/core/Template.h"

namespace wd {
class Engine;
class Scene;
class SceneObject;
}  // namespace wd

namespace wd::game {
class MyInput;
class MySound;
}  // namespace wd::game

namespace wd::content {

/// The sorting layers the effects draw on: above the creatures on the play field, and above
/// the cells on the collection screen.
inline constexpr const char* kEffectLayer = "Effect";
inline constexpr const char* kCollectionEffectLayer = "CollectionEffect";
/// Seconds a paint splash lasts.
inline constexpr float kLiquidSeconds = 1.3f;

/// The paint splash: the splash frames played in the creature material (the pattern is set
/// on it when it is placed), popping open, holding, then scattering and fading, with drops
/// in the same pattern.
TemplateRef MakeLiquidTemplate(Engine& engine);
/// A ring of sparkles bursting open with little warm stars thrown out of it, for an item
/// collected on the play field.
TemplateRef MakeStarTemplate(Engine& engine);
/// The sparkle of the collection screen: a bigger ring, and stars that rise gently.
TemplateRef MakeCollectionStarTemplate(Engine& engine);
/// The three in MyParticle::ParticleType order.
std::vector<TemplateRef> MakeEffectTemplates(Engine& engine);

/// The sound service's object under `parent`: MySound with a child source per sound, the
/// ambient sounds, the creatures' voices, the one-shot sounds in SoundType order, and the
/// looping meadow tune that starts by itself (and is muted with the service).
game::MySound& BuildSoundService(Scene& scene, SceneObject* parent = nullptr);
/// The touch, drag and release sounds as child sources of the input's object, in
/// MyInput::AudioType order.
void AttachInputSounds(game::MyInput& input);

}  // namespace wd::content
