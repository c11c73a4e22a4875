#include "content/FieldScreens.h"

#include <string>

#include "content/DialogTemplates.h"
#include "content/FlowAnimator.h"
#include "content/GameAssets.h"
#include "content/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/KeyBadge.h"
#include "game/control/ControlSequence.h"
#include "game/data/LocalizeImage.h"
#include "game/data/LocalizeText.h"
#include "game/data/SaveFailureNotice.h"

namespace wd::content {

namespace {

using UI = UiParts;
using KeyType = game::MessageCell::KeyType;

/// A button that fires a trigger of the flow animator on the hub's object.
Button& FlowButton(SceneObject& obj, game::ControlSequence& hub, const char* trigger) {
    Ref<game::ControlSequence> hubRef = &hub;
    Button& button = obj.AddComponent<Button>();
    std::string name = trigger;
    button.AddListener([hubRef, name] {
        if (!hubRef) return;
        if (Animator* flow = hubRef->object().GetComponent<Animator>()) flow->SetTrigger(name);
    });
    return button;
}

void BuildTitle(SceneObject& panel, GameAssets& assets, game::ControlSequence& hub) {
    SceneObject& title = UI::Fill(panel, FieldScreens::kTitleScreen);
    SceneObject& logo = UI::Box(title, "Logo", {0.5f, 0.68f}, {1000, 480});
    UI::Picture(logo, assets, "logo").SetRaycastTarget(false);
    // A Japanese device greets the player in katakana; every other language keeps the English logo.
    auto& localizeLogo = logo.AddComponent<game::LocalizeImage>();
    localizeLogo.messageData = hub.messageData;
    localizeLogo.spriteArray = {&assets.SpriteNamed("logo_ja")};
    SceneObject& start = UI::Box(title, "StartButton", {0.5f, 0.2f}, {560, 170});
    DialogTemplates::Pill(start, assets, "peach");
    FlowButton(start, hub, kStartTrigger);
    UI::Localize(DialogTemplates::PillLabel(start, 72, "peach").object(), hub,
                 KeyType::TitleButton1);
    title.SetActive(false);
}

/// A round icon button in a corner of the play field.
SceneObject& CornerButton(SceneObject& buttons, GameAssets& assets, game::ControlSequence& hub,
                          const std::string& name, Vec2 anchor, Vec2 offset,
                          const std::string& icon, const char* trigger) {
    SceneObject& button = UI::Box(buttons, name, anchor, {170, 170}, offset);
    hub.creaturesKeepClearOf.push_back(button.GetComponent<RectTransform>());
    DialogTemplates::Pill(button, assets, "mint");
    FlowButton(button, hub, trigger);
    UI::Picture(UI::Box(button, "Icon", {0.5f, 0.5f}, {112, 112}), assets, icon)
        .SetRaycastTarget(false);
    return button;
}

/// The key count on the book button's corner, and the "+1" that rises beside it.
void AddKeyBadge(SceneObject& button, GameAssets& assets, game::ControlSequence& hub) {
    auto& keys = button.AddComponent<game::KeyBadge>();
    keys.controlSequence = &hub;
    SceneObject& badge = UI::Box(button, "KeyBadge", {1, 0}, {84, 84}, {-6, 10});
    DialogTemplates::Pill(badge, assets, "peach").SetRaycastTarget(false);
    Text& count = UI::Label(UI::Fill(badge, "Count"), 46, DialogTemplates::PillInk("peach"),
                            TextLayout::HorizontalAlign::Center);
    count.SetRaycastTarget(false);
    SceneObject& gain = UI::Box(button, "KeyGain", {1, 0.5f}, {160, 110}, {100, 0});
    Text& gainText = UI::Label(gain, 60, kInk, TextLayout::HorizontalAlign::Left);
    gainText.SetRaycastTarget(false);
    gain.SetActive(false);
    keys.badge = &badge;
    keys.count = &count;
    keys.gain = &gainText;
    hub.keyBadge = &keys;
}

void BuildFieldButtons(SceneObject& panel, GameAssets& assets, game::ControlSequence& hub) {
    SceneObject& buttons = UI::Fill(panel, FieldScreens::kFieldButtons);
    SceneObject& book = CornerButton(buttons, assets, hub, "CollectionButton", {0, 1}, {120, -120},
                                     "icon_collection", kCollectionTrigger);
    AddKeyBadge(book, assets, hub);
    CornerButton(buttons, assets, hub, "SettingsButton", {1, 1}, {-120, -120}, "icon_settings",
                 kSettingsTrigger);
    // The corner buttons take touches; the rest of the field belongs to the game.
    buttons.SetActive(false);
}

/// One line at the foot of the screen that the save is failing (a full disk), shown once
/// by the watcher on the object that holds it.
void BuildSaveNotice(SceneObject& panel, game::ControlSequence& hub) {
    SceneObject& holder = UI::Fill(panel, FieldScreens::kSaveNotice);
    SceneObject& notice = UI::Box(holder, "SaveFailed", {0.5f, 0.05f}, {1000, 110});
    UI::Label(notice, 40, kInk, TextLayout::HorizontalAlign::Center).SetRaycastTarget(false);
    UI::Localize(notice, hub, KeyType::SaveFailed);
    notice.SetActive(false);
    auto& watcher = holder.AddComponent<game::SaveFailureNotice>();
    watcher.controlSequence = &hub;
    watcher.notice = &notice;
}

}  // namespace

void FieldScreens::Build(SceneObject& panel, GameAssets& assets, game::ControlSequence& hub) {
    BuildTitle(panel, assets, hub);
    BuildFieldButtons(panel, assets, hub);
    BuildSaveNotice(panel, hub);
}

}  // namespace wd::content
