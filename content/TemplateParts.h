#pragma once
// Pieces the creature and balloon templates share: the sorting layers of the play field,
// sprite children, the creature material, sound sources, and the clips that step through
// sprite frames and play a removal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

namespace wd {
class AudioSource;
class Engine;
class Material;
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace wd

namespace wd::content {

class GameAssets;

/// Collision layers. Creatures bump into the walls around the field but walk through one
/// another (they keep their distance by their own rules), and balloons touch nothing: they
/// drift in from beyond the edges and burst where they are let go. With no contacts between
/// creatures the physics stays cheap however full the field is.
inline constexpr std::uint16_t kWallCollision = 0x0001;
inline constexpr std::uint16_t kCreatureCollision = 0x0002;
inline constexpr std::uint16_t kBalloonCollision = 0x0004;

/// Creatures walk on this layer; balloons (and whoever rides one) drift on the next.
inline constexpr const char* kFieldLayer = "Field";
inline constexpr const char* kBalloonLayer = "Balloon";
/// The children every template names its parts by.
inline constexpr const char* kBodyName = "Body";
inline constexpr const char* kShadowName = "Shadow";

/// A child object showing `sprite` on `layer` at `order`.
SpriteRenderer& AddSpriteChild(SceneObject& parent, const std::string& name, const Sprite& sprite,
                               const std::string& layer, int order);
/// The creature material (pattern and fur mask), when a renderer is there to make it; null
/// without GL (tests), where nothing is drawn anyway.
std::shared_ptr<const Material> CreatureMaterial(Engine& engine);
/// A child source with the named sound of the sounds folder; silent (no clip) when the
/// engine has no sound library, as in tests without audio.
AudioSource& AddSound(SceneObject& parent, Engine& engine, const std::string& childName,
                      const std::string& sound);

/// The atlas sprites of these names.
std::vector<const Sprite*> SpritesNamed(const GameAssets& assets,
                                        const std::vector<std::string>& names);
/// A step curve 0, 1, 2 ... holding each frame for `frameSeconds`.
AnimationCurve FrameSteps(int frameCount, float frameSeconds);
/// A step curve that holds `value` from time 0 on.
AnimationCurve Hold(float value);
/// Shows `frames` on the child `path` one after another, `frameSeconds` each.
void AddFrames(AnimationClip& clip, const std::string& path,
               const std::vector<const Sprite*>& frames, float frameSeconds);
/// The removal: the named parts fade out and shrink over `seconds`.
AnimationClipRef RemovalClip(const std::string& name, float seconds,
                             const std::vector<std::string>& parts);

}  // namespace wd::content
