#pragma once
// Fitting the play scene to the device: UI panels kept inside the safe area, the
// background picture filling the screen's height and walls just outside the field's edges.
#include <string>

#include "engine/core/Template.h"

namespace wd {
class Scene;
class SceneObject;
}  // namespace wd

namespace wd::content {

/// A panel under `canvas`, stretched over it, that keeps inside the screen's safe area
/// (with `ignoreBottom` only its sides follow the safe area).
SceneObject& AddSafeAreaPanel(Scene& scene, SceneObject& canvas, const std::string& name, bool ignoreBottom = false);

/// The wall template: a 1 x 1 box collider (a static body of its own), centred on its origin.
TemplateRef WallTemplate();

/// Gives the background object (it carries the picture's SpriteRenderer) a FullScreenSprite
/// and a BackGround with the wall template. At the first frame, once the main camera is
/// up, the picture is fitted to the screen's height and the four walls are built.
void FitBackground(Scene& scene, SceneObject& background);

}  // namespace wd::content
