#include "content/SettingsScreen.h"

#include <functional>
#include <string>

#include "content/UiParts.h"
#include "content/DialogTemplates.h"
#include "content/FlowAnimator.h"
#include "content/GameAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/ControlSequence.h"
#include "game/data/LocalizeText.h"

namespace wd::content {

namespace {

using UI = UiParts;
using HAlign = TextLayout::HorizontalAlign;
using KeyType = game::MessageCell::KeyType;


/// A localised label on `obj`, reading the hub's message table.
void Localize(SceneObject& label, game::ControlSequence& hub, KeyType key) {
    auto& localize = label.AddComponent<game::LocalizeText>();
    localize.messageData = hub.messageData;
    localize.keyType = key;
}

void LocalizedLabel(SceneObject& obj, game::ControlSequence& hub, KeyType key, float size, Color color) {
    UI::Label(obj, size, color, HAlign::Center).SetRaycastTarget(false);
    Localize(obj, hub, key);
}

void PillButton(SceneObject& row, GameAssets& assets, game::ControlSequence& hub, const std::string& name,
                const std::string& colour, Vec2 anchorMin, Vec2 anchorMax, KeyType label,
                std::function<void(game::ControlSequence&)> action) {
    SceneObject& button = UI::Child(row, name, anchorMin, anchorMax, {16, 0}, {-16, 0});
    DialogTemplates::Pill(button, assets, colour);
    const Ref<game::ControlSequence> hubRef = &hub;
    button.AddComponent<Button>().AddListener([hubRef, action] {
        if (hubRef) action(*hubRef);
    });
    Localize(DialogTemplates::PillLabel(button, 58, colour).object(), hub, label);
}

}  // namespace

SceneObject& SettingsScreen::Build(SceneObject& canvas, GameAssets& assets, game::ControlSequence& hub) {
    SceneObject& root = UI::Fill(canvas, "SettingsScreen");
    SceneObject& panel = UI::Child(root, "Panel", {0.05f, 0.36f}, {0.95f, 0.64f});
    DialogTemplates::Panel(panel, assets);
    // The panel asks the reset question; the dialog behind ResetButton asks again with its warnings.
    LocalizedLabel(UI::Child(panel, "Title", {0, 0}, {1, 1}, {60, 240}, {-60, -70}), hub, KeyType::ResetWhite, 56,
                   kInk);
    SceneObject& row = UI::Child(panel, "Buttons", {0, 0}, {1, 0}, {70, 60}, {-70, 220});
    PillButton(row, assets, hub, "BackButton", "sky", {0, 0}, {0.5f, 1}, KeyType::DialogNo,
               [](game::ControlSequence& h) {
                   if (Animator* flow = h.object().GetComponent<Animator>()) flow->SetTrigger(kBackTrigger);
               });
    PillButton(row, assets, hub, "ResetButton", "peach", {0.5f, 0}, {1, 1}, KeyType::DialogYes,
               [](game::ControlSequence& h) { h.DispDialogResetWhite(); });
    root.SetActive(false);
    return root;
}

}  // namespace wd::content
