#pragma once
// What the automation runner's `press NAME` needs: find the button, bring it into view if
// it sits in a scroll view, and the screen point to tap through the normal touch path.
#include <string>

#include "engine/core/Math.h"

namespace wd {

class Engine;
class Scene;
class Button;
class RectTransform;

class UiAutomation {
public:
    /// The Button on the first active object of that name (depth first, child order), or null.
    static Button* FindButton(Scene& scene, const std::string& name);
    /// FindButton in the active scene, then in the kept scene.
    static Button* FindButton(Engine& engine, const std::string& name);
    /// If the button is in a scroll view, scrolls just enough that its rect is inside the
    /// viewport (or as far as the view goes).
    static void ScrollIntoView(Button& button);
    /// The centre of the rect in screen pixels, origin bottom-left.
    static Vec2 ScreenCenterOf(const RectTransform& rect);
    /// Finds, scrolls into view and checks that a tap at the returned point reaches the
    /// button. False with a reason when it is missing, hidden, not interactable or covered.
    static bool PrepareTap(Engine& engine, const std::string& name, Vec2& point,
                           std::string& whyNot);
};

}  // namespace wd
