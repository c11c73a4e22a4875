#pragma once
// Setters for animation curves on a sprite renderer, of the shape AnimationClip::AddCurve
// takes: clip.AddCurve("Body", SetSpriteAlpha, fade). An object without a sprite renderer
// is left alone.
#include <functional>
#include <vector>

namespace wd {

class SceneObject;
class Sprite;

void SetSpriteAlpha(SceneObject& target, float value);
void SetSpriteColorR(SceneObject& target, float value);
void SetSpriteColorG(SceneObject& target, float value);
void SetSpriteColorB(SceneObject& target, float value);

/// A setter that shows frames[index] for a curve value (a step curve of 0, 1, 2 ...):
/// the value is rounded down and clamped to the list.
std::function<void(SceneObject&, float)> SpriteFrameSetter(std::vector<const Sprite*> frames);

}  // namespace wd
