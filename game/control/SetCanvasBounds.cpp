/*
 * Turns the safe area from screen pixels into anchor fractions, redone just on frames where the
 * area differs from the one last applied.
 */
#include "game/control/SetCanvasBounds.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ScreenOf.h"
#include "engine/ui/RectTransform.h"

namespace wd::game {

void SetCanvasBounds::Setup() { panel = object().GetComponent<RectTransform>(); }

void SetCanvasBounds::Tick() {
    const Rect area = ScreenOf(engine()).safeArea;
    if (area.x != lastSafeArea.x || area.y != lastSafeArea.y || area.width != lastSafeArea.width ||
        area.height != lastSafeArea.height) {
        ApplySafeArea(area);
    }
}

void SetCanvasBounds::ApplySafeArea(Rect area) {
    const Screen screen = ScreenOf(engine());
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    Vec2 anchorMin = panel->anchorMin(), anchorMax = panel->anchorMax();
    // On a screen 1000 pixels wide, a safe area starting at 50 and 900 wide gives anchors 0.05 and
    // 0.95.
    anchorMin.x = area.x / w;
    anchorMax.x = (area.x + area.width) / w;
    if (!ignoreBottom) {
        anchorMin.y = area.y / h;
        anchorMax.y = (area.y + area.height) / h;
    }
    panel->SetAnchorMin(anchorMin);
    panel->SetAnchorMax(anchorMax);
    // Until this is stored, Tick would apply the same area again every frame.
    lastSafeArea = area;
}

}  // namespace wd::game
