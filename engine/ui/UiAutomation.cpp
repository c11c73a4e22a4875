/*
 * Finds a button by name and works out the screen point where a tap would reach it, or the reason
 * why none would. PrepareTap runs the whole path: look up, check, scroll into view, then raycast
 * at the button's centre. It sends no tap itself, but it may move a scroll view and so call its
 * listeners.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRaycast.h"

namespace wd {

Button* UiAutomation::FindButton(Scene& scene, const std::string& name) {
    Button* found = nullptr;
    // A matching name without a Button leaves `found` null and the search goes on; once set, the
    // first check keeps later objects from replacing it.
    scene.Visit([&](SceneObject& obj) {
        if (found || !obj.activeSelf()) return false;
        if (obj.name() == name) found = obj.GetComponent<Button>();
        return !found;
    });
    return found;
}

Button* UiAutomation::FindButton(Engine& engine, const std::string& name) {
    // The active scene wins when both scenes hold a button of this name.
    if (Scene* active = engine.activeScene())
        if (Button* b = FindButton(*active, name)) return b;
    return FindButton(engine.keptScene(), name);
}

void UiAutomation::ScrollIntoView(Button& button) {
    ScrollView* scroll = button.object().GetComponentInParent<ScrollView>();
    const RectTransform* rect = button.object().GetComponent<RectTransform>();
    if (!scroll || !rect || !scroll->viewport() || !scroll->content()) return;
    const Rect view = scroll->viewport()->WorldRect();
    const Rect target = rect->WorldRect();
    const Rect content = scroll->content()->WorldRect();
    const float scrollable = content.height - view.height;
    if (scrollable <= 0) return;
    float rise = 0;  // world units the content must move up
    if (target.y + target.height > view.y + view.height)
        rise = (view.y + view.height) - (target.y + target.height);
    // Comes last, so a button reaching past both edges is aligned by its bottom.
    if (target.y < view.y) rise = view.y - target.y;
    // Moving content down raises the position: a button top 160 above the view with 400 to scroll
    // gives a rise of -160, so 0.5 becomes 0.9.
    if (rise != 0)
        scroll->SetVerticalNormalizedPosition(scroll->verticalNormalizedPosition() -
                                              rise / scrollable);
}

Vec2 UiAutomation::ScreenCenterOf(const RectTransform& rect) { return rect.ScreenRect().Center(); }

// `point` is written before the last two checks, so use it only when this returns true.
bool UiAutomation::PrepareTap(Engine& engine, const std::string& name, Vec2& point,
                              std::string& whyNot) {
    Button* button = FindButton(engine, name);
    if (!button || !button->IsActiveAndEnabled()) {
        whyNot = "no shown button named '" + name + "'";
        return false;
    }
    if (!button->interactable()) {
        whyNot = "button '" + name + "' is not interactable";
        return false;
    }
    const RectTransform* rect = button->object().GetComponent<RectTransform>();
    if (!rect) {
        whyNot = "button '" + name + "' has no RectTransform";
        return false;
    }
    // Must precede reading the centre, since scrolling moves the button.
    ScrollIntoView(*button);
    point = ScreenCenterOf(*rect);
    const Screen screen = ScreenOf(engine);
    if (point.x < 0 || point.y < 0 || point.x > screen.width || point.y > screen.height) {
        whyNot = "button '" + name + "' lies off the screen";
        return false;
    }
    // The hit may be a graphic below the button, such as its label, so the nearest Button up the
    // chain is compared. Hitting nothing also counts as covered.
    const Graphic* hit = RaycastUi(engine, point);
    if (!hit || hit->object().GetComponentInParent<Button>() != button) {
        whyNot = "button '" + name + "' is covered" +
                 (hit ? " by '" + hit->object().name() + "'" : std::string());
        return false;
    }
    return true;
}

}  // namespace wd
