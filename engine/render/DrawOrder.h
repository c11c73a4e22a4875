#pragma once
// An object's place in the drawing order as one number, higher drawn more in front:
// sorting layer, then order in layer, then nearer z. The app installs it as the physics
// world's draw-order resolver, so "what is under the finger" is the object the player sees.
namespace wd {

class SceneObject;

/// Uses the object's own sprite renderer, else the first one below it; an object without
/// any sorts as the "Default" layer at order 0.
double DrawOrderOf(const SceneObject& object);

/// The same number for a layer index, an order in the layer and a world z.
double DrawOrderKey(int layer, int order, float z);

}  // namespace wd
