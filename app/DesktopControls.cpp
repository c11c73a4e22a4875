#include "app/DesktopControls.h"

#include <string>

#include "app/AutomationHost.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiRaycast.h"

namespace wd::app {

namespace {

// The buttons that go back, top-most first: the video overlay covers everything, a dialog
// covers its screen, a collection panel covers the list, the credits cover the settings. A panel
// closes with a tap on the background around it, so that button counts only while a panel is open
// (its centre lies under the panel; every other button must be reachable where it is shown).
struct Dismiss {
    const char* button;
    const char* onlyInState;
};
const Dismiss kDismissButtons[] = {
    {SimulatedAdNetwork::kCloseButtonName, nullptr},
    {"NoButton", nullptr},
    {"OkButton", nullptr},
    {"CollectionBackground", "Detail"},
    {"CreditsCloseButton", nullptr},
    {"BackButton", nullptr},
};

Button* ButtonToPress(Engine& engine, const Dismiss& dismiss, const std::string& state) {
    Vec2 point;
    std::string whyNot;
    if (!dismiss.onlyInState) {
        return UiAutomation::PrepareTap(engine, dismiss.button, point, whyNot)
                   ? UiAutomation::FindButton(engine, dismiss.button)
                   : nullptr;
    }
    if (state != dismiss.onlyInState) return nullptr;
    Button* button = UiAutomation::FindButton(engine, dismiss.button);
    return button && button->IsActiveAndEnabled() && button->interactable() ? button : nullptr;
}

// One wheel notch moves the list by about a third of a cell row.
constexpr float kPixelsPerNotch = 120.0f;

}  // namespace

bool GoBack(Engine& engine, const std::function<bool()>& askQuit) {
    const std::string state = FlowStateName(engine);
    for (const Dismiss& dismiss : kDismissButtons) {
        if (Button* button = ButtonToPress(engine, dismiss, state)) {
            button->Click();
            return true;
        }
    }
    return state != "Title" || !askQuit();
}

void ScrollLists(Engine& engine, float notches, Vec2 pointer) {
    // Only what a finger landing there would drag: never a list under a panel or a dialog.
    Graphic* under = RaycastUi(engine, pointer);
    ScrollView* list = under ? under->object().GetComponentInParent<ScrollView>() : nullptr;
    if (!list || !list->IsActiveAndEnabled() || !list->content() || list->isDragging()) return;
    // A drag that ends between frames moves the list without starting a glide.
    list->BeginDrag();
    list->Drag({0, -notches * kPixelsPerNotch});
    list->EndDrag();
}

}  // namespace wd::app
