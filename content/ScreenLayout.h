#pragma once
// Fitting the play scene to the device: UI panels kept inside the safe area, the
// background picture filling the screen's height and walls just outside the field's edges.
#include <memory>
#include <string>

#include "engine/core/Template.h"

namespace wd {
class Engine;
class Material;
class Scene;
class SceneObject;
class Sprite;
}  // namespace wd

namespace wd::content {

/// A panel under `canvas`, stretched over it, that keeps inside the screen's safe area
/// (with `ignoreBottom` only its sides follow the safe area).
SceneObject& AddSafeAreaPanel(Scene& scene, SceneObject& canvas, const std::string& name,
                              bool ignoreBottom = false);

/// The wall template: a 1 x 1 box collider (a static body of its own), centred on its origin.
TemplateRef WallTemplate();

/// The background picture as the screen shows it: shrunk to the screen's height when it is
/// taller (no more texels than pixels), the same world size as the authored sprite.
std::shared_ptr<const Sprite> BackgroundPicture(Engine& engine);
/// The sprite shader drawing without blending, for the background, which has no see-through
/// texel: a copy of the screen instead of a blend. Null without a renderer (no GL).
std::shared_ptr<const Material> OpaqueMaterial(Engine& engine);

/// Gives the background object (it carries the picture's SpriteRenderer) a FullScreenSprite
/// and a BackGround with the wall template. At the first frame, once the main camera is
/// up, the picture is fitted to the screen's height and the four walls are built.
void FitBackground(Scene& scene, SceneObject& background);

}  // namespace wd::content
