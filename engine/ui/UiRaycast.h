#pragma once
// Which UI graphic a screen point lands on: the front-most raycast target of every shown
// canvas of the active and kept scenes, by the drawing order (canvas layer and order, then
// tree order), inside the clip of its scroll view. A dialog canvas on a higher layer
// therefore stops touches meant for what lies under it.
#include "engine/core/Math.h"

namespace wd {

class Engine;
class Graphic;

/// Null when the point is on no UI. `screen` in pixels, origin bottom-left.
Graphic* RaycastUi(Engine& engine, Vec2 screen);

/// The screen point in world units through the main camera (the canvases' view).
Vec2 UiScreenToWorld(Engine& engine, Vec2 screen);

}  // namespace wd
