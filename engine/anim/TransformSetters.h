#pragma once
// Setters for animation curves on an object's transform and active flag, to pass to
// AnimationClip::AddCurve: clip.AddCurve("Body", SetLocalPositionY, bounce).
namespace wd {

class SceneObject;

void SetLocalPositionX(SceneObject& target, float value);
void SetLocalPositionY(SceneObject& target, float value);
void SetLocalPositionZ(SceneObject& target, float value);
void SetLocalScaleX(SceneObject& target, float value);
void SetLocalScaleY(SceneObject& target, float value);
/// The same scale on x, y and z.
void SetLocalScaleUniform(SceneObject& target, float value);
/// Rotation about z, in degrees.
void SetLocalRotation(SceneObject& target, float value);
/// Active while the value is at least 0.5 (a step curve of 0 and 1 switches it).
void SetActiveFlag(SceneObject& target, float value);

}  // namespace wd
