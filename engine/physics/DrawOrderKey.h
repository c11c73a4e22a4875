#pragma once
// Which of several overlapping objects is drawn in front. The physics world needs this to
// answer "what is under the finger" with the object the player sees, but drawing order
// belongs to the renderer (sorting layers, order in layer), so the renderer installs its
// own resolver on the world; until it does, depth alone decides.
#include <functional>

namespace wd {

class SceneObject;

/// A number for the object's place in the drawing order: higher is drawn more in front.
using DrawOrderResolver = std::function<double(const SceneObject&)>;

/// The fallback order: smaller world z is in front (farther z is drawn first).
double DepthDrawOrder(const SceneObject& object);

}  // namespace wd
