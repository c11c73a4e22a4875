#include "app/DesktopControls.h"

#include <string>

#include "app/AutomationHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/QuitQuestion.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/GlContext.h"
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

bool GoBack(Engine& engine, GlContext& window) {
    for (const char* name : kDismissButtons) {
        Vec2 point;
        std::string whyNot;
        if (!UiAutomation::PrepareTap(engine, name, point, whyNot)) continue;
        if (Button* button = UiAutomation::FindButton(engine, name)) {
            button->Click();
            return true;
        }
    }
    if (FlowStateName(engine) != "Title") return true;
    const SystemLanguage* language = engine.services().Find<SystemLanguage>();
    return !QuitQuestion::Ask(window.Window(), language && language->IsJapanese());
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
