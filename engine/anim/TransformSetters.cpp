/*
 * Each setter writes one animated float into an object. The single-axis setters read the whole
 * local vector, replace one component and write it back, so curves on different axes of the same
 * object do not overwrite each other.
 */
#include "engine/anim/TransformSetters.h"

#include "engine/core/SceneObject.h"

namespace wd {

namespace {
void SetPositionAxis(SceneObject& target, float Vec3::*axis, float value) {
    Vec3 p = target.transform().localPosition();
    p.*axis = value;
    target.transform().SetLocalPosition(p);
}

void SetScaleAxis(SceneObject& target, float Vec3::*axis, float value) {
    Vec3 s = target.transform().localScale();
    s.*axis = value;
    target.transform().SetLocalScale(s);
}
}  // namespace

void SetLocalPositionX(SceneObject& target, float value) {
    SetPositionAxis(target, &Vec3::x, value);
}
void SetLocalPositionY(SceneObject& target, float value) {
    SetPositionAxis(target, &Vec3::y, value);
}
void SetLocalPositionZ(SceneObject& target, float value) {
    SetPositionAxis(target, &Vec3::z, value);
}
void SetLocalScaleX(SceneObject& target, float value) { SetScaleAxis(target, &Vec3::x, value); }
void SetLocalScaleY(SceneObject& target, float value) { SetScaleAxis(target, &Vec3::y, value); }

void SetLocalScaleUniform(SceneObject& target, float value) {
    target.transform().SetLocalScale({value, value, value});
}

void SetLocalRotation(SceneObject& target, float value) {
    target.transform().SetLocalRotation(value);
}

// A curve yields a float, so a threshold turns it into a flag: 0.5 activates, 0.49 deactivates,
// and a straight ramp from 0 to 1 switches halfway.
void SetActiveFlag(SceneObject& target, float value) { target.SetActive(value >= 0.5f); }

}  // namespace wd
