#include "app/DesktopControls.h"

#include <string>

#include "app/AutomationHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiAutomation.h"

namespace wd::app {

namespace {

// Top-most first: the video overlay covers everything, a dialog covers its screen.
const char* const kDismissButtons[] = {SimulatedAdNetwork::kCloseButtonName, "NoButton", "OkButton", "BackButton"};

// One wheel notch moves the list by about a third of a cell row.
constexpr float kPixelsPerNotch = 120.0f;

}  // namespace

bool GoBack(Engine& engine, const std::function<bool()>& askQuit) {
    for (const char* name : kDismissButtons) {
        Vec2 point;
        std::string whyNot;
        if (!UiAutomation::PrepareTap(engine, name, point, whyNot)) continue;
        if (Button* button = UiAutomation::FindButton(engine, name)) {
            button->Click();
            return true;
        }
    }
    return FlowStateName(engine) != "Title" || !askQuit();
}

void ScrollLists(Engine& engine, float notches) {
    Scene* scene = engine.activeScene();
    if (!scene) return;
    ScrollView* list = nullptr;
    scene->Visit([&](SceneObject& obj) {
        if (list || !obj.activeSelf()) return false;
        if (auto* view = obj.GetComponent<ScrollView>(); view && view->enabled() && view->content()) list = view;
        return list == nullptr;
    });
    if (!list || list->isDragging()) return;
    // A drag that ends between frames moves the list without starting a glide.
    list->BeginDrag();
    list->Drag({0, -notches * kPixelsPerNotch});
    list->EndDrag();
}

}  // namespace wd::app
