#include "content/DialogTemplates.h"

#include <string>

#include "content/UiParts.h"
#include "content/GameAssets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizeText.h"
#include "game/dialogs/MessageDialog.h"

namespace wd::content {

namespace {

using UI = UiParts;
using HAlign = TextLayout::HorizontalAlign;
using game::MessageCell;
using game::MessageDialog;
using KeyType = MessageCell::KeyType;

const Color kInk = Color::Bytes(96, 64, 48);
/// The 9-slice borders in sprite pixels (as the art manifest gives them), and the scale at
/// which the pill's ends are drawn.
constexpr float kPanelBorder = 64;
constexpr float kPillBorder = 56;
constexpr float kPillUnitsPerPixel = 1.3f;

enum class Layout { Ok, YesNo, HowTo, Max };

/// A pill button under `row` with a localised label; `answer` is called on the dialog.
game::LocalizeText& PillButton(SceneObject& row, GameAssets& assets, MessageDialog& dialog, const std::string& name,
                 const std::string& colour, Vec2 anchorMin, Vec2 anchorMax, KeyType label,
                 void (MessageDialog::*answer)()) {
    SceneObject& button = UI::Child(row, name, anchorMin, anchorMax, {16, 0}, {-16, 0});
    DialogTemplates::Pill(button, assets, colour);
    const Ref<MessageDialog> self = &dialog;
    button.AddComponent<Button>().AddListener([self, answer] {
        if (self) (self.Get()->*answer)();
    });
    SceneObject& text = UI::Fill(button, "Label");
    UI::Label(text, 58, Color::White(), HAlign::Center).SetRaycastTarget(false);
    auto& localize = text.AddComponent<game::LocalizeText>();
    localize.keyType = label;
    dialog.localizeArray.push_back(&localize);
    return localize;
}

void BuildDialog(SceneObject& root, GameAssets& assets, Layout layout) {
    root.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayerName(DialogTemplates::kDialogLayer);
    // The dim veil takes every touch, so the screen under the dialog waits for the answer.
    root.AddComponent<Image>().SetColor({0, 0, 0, 0.45f});
    MessageDialog& dialog = root.AddComponent<MessageDialog>();

    SceneObject& panel = UI::Child(root, "Panel", {0.07f, 0.32f}, {0.93f, 0.68f});
    DialogTemplates::Panel(panel, assets);
    const bool small = layout != Layout::HowTo;
    SceneObject& main = UI::Child(panel, "MessageText", {0, small ? 0.44f : 0.3f}, {1, 1}, {70, 0}, {-70, -70});
    dialog.messageText = &UI::Label(main, small ? 54 : 50, kInk, HAlign::Center);
    if (small) {
        SceneObject& note = UI::Child(panel, "MessageTextSmall", {0, 0.28f}, {1, 0.44f}, {70, 0}, {-70, 0});
        dialog.messageTextSmall = &UI::Label(note, 40, kInk, HAlign::Center);
    }

    SceneObject& row = UI::Child(panel, "Buttons", {0, 0}, {1, 0}, {70, 60}, {-70, 220});
    if (layout == Layout::YesNo) {
        PillButton(row, assets, dialog, "NoButton", "sky", {0, 0}, {0.5f, 1}, KeyType::DialogNo, &MessageDialog::SelectNo);
        dialog.okTextType = &PillButton(row, assets, dialog, "YesButton", "peach", {0.5f, 0}, {1, 1},
                                        KeyType::DialogYes, &MessageDialog::SelectYes);
    } else {
        dialog.okTextType = &PillButton(row, assets, dialog, "OkButton", "mint", {0.2f, 0}, {0.8f, 1},
                                        KeyType::DialogOK, &MessageDialog::SelectNo);
    }
}

TemplateRef DialogTemplate(GameAssets& assets, const std::string& name, Layout layout) {
    return MakeTemplate(name, [&assets, layout](SceneObject& root) { BuildDialog(root, assets, layout); });
}

}  // namespace

Image& DialogTemplates::Panel(SceneObject& obj, GameAssets& assets) {
    return UI::Picture(obj, assets, "ui_panel", kPanelBorder);
}

Image& DialogTemplates::Pill(SceneObject& obj, GameAssets& assets, const std::string& colour) {
    Image& pill = obj.AddComponent<Image>();
    pill.SetSprite(&assets.SpriteNamed("ui_button_" + colour));
    pill.SetSliceBorder({kPillBorder, kPillBorder, 0, 0}, kPillUnitsPerPixel);
    return pill;
}

std::vector<TemplateRef> DialogTemplates::Make(GameAssets& assets) {
    return {DialogTemplate(assets, "DialogOk", Layout::Ok), DialogTemplate(assets, "DialogYesNo", Layout::YesNo),
            DialogTemplate(assets, "DialogHowTo", Layout::HowTo)};
}

}  // namespace wd::content
