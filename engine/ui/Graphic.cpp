/*
 * Works out the colour a graphic is drawn in and finds the RectTransform it is laid out by.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace wd {

Color Graphic::drawColor() const {
    // Alpha multiplies as well: 0.5 under a tint of 0.5 draws at 0.25.
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return object().GetComponent<RectTransform>(); }

}  // namespace wd
