#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace wd {

double DrawOrderKey(int layer, int order, float z) {
    // Layer and order fill the integer part (orders are clamped to 16 bits), nearer z the
    // fraction: atan maps any z into (0, 1), smaller z giving the larger fraction.
    const int clampedOrder = std::clamp(order, -32768, 32767) + 32768;
    const double fraction = 0.5 - std::atan(static_cast<double>(z)) / 3.14159265358979323846;
    return static_cast<double>(layer) * 65536.0 + clampedOrder + fraction;
}

double DrawOrderOf(const SceneObject& object) {
    const SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
    if (!r) r = object.GetComponentInChildren<SpriteRenderer>(true);
    if (r)
        return DrawOrderKey(r->sortingLayerIndex(), r->sortingOrder(), r->transform().position().z);
    return DrawOrderKey(SortingLayers::Of(object.scene().engine()).DefaultIndex(), 0,
                        object.transform().position().z);
}

}  // namespace wd
