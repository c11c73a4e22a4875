#include "content/DialogTemplates.h"

#include <string>

#include "content/GameAssets.h"
#include "content/UiParts.h"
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

/// The 9-slice borders in sprite pixels (as the art manifest gives them), and the scale at
/// which the pill's ends are drawn.
constexpr float kPanelBorder = 64;
constexpr float kPillBorder = 56;
// Labels keep this far from a pill's ends, where its round caps begin.
constexpr float kPillLabelInset = 40;
constexpr float kPillUnitsPerPixel = 1.3f;

enum class Layout { Ok, YesNo, HowTo, Max };

/// Where a dialog's parts sit. The panel is as tall as that share of the canvas's reference
/// height, centred on the screen, so a landscape or tablet screen keeps the room a phone's
/// message needs; inside it the parts are measured in canvas units up from the panel's
/// bottom edge, so that the message never runs into the buttons.
struct DialogShape {
    float panelBottom, panelTop;
    float textSize;
    bool note;
};
constexpr float kReferenceHeight = 1920;

constexpr float kPanelSide = 0.05f;
constexpr float kTextMargin = 60;
constexpr float kPanelTopMargin = 70;
constexpr float kButtonsBottom = 60;
constexpr float kButtonsTop = 220;
/// The small third line sits between the buttons and the message.
constexpr float kNoteBottom = 240;
constexpr float kNoteTop = 340;
constexpr float kNoteSize = 38;
constexpr float kLabelSize = 58;
/// Wrapped lines of the message read better a little apart.
constexpr float kLineSpacing = 1.1f;
/// How long a question (reset the meadow? watch a video?) is in sight before it takes an
/// answer: longer than the pause within a double tap, shorter than anyone takes to read it.
constexpr float kQuestionAnswerDelay = 0.4f;

DialogShape ShapeOf(Layout layout) {
    // The how-to holds three sentences, which wrap to four lines or so.
    if (layout == Layout::HowTo) return {0.3f, 0.7f, 44, false};
    return {0.32f, 0.68f, 46, true};
}

/// A pill button under `row` with a localised label; `answer` is called on the dialog.
game::LocalizeText& PillButton(SceneObject& row, GameAssets& assets, MessageDialog& dialog,
                               const std::string& name, const std::string& colour, Vec2 anchorMin,
                               Vec2 anchorMax, KeyType label, void (MessageDialog::*answer)()) {
    SceneObject& button = UI::Child(row, name, anchorMin, anchorMax, {16, 0}, {-16, 0});
    DialogTemplates::Pill(button, assets, colour);
    const Ref<MessageDialog> self = &dialog;
    button.AddComponent<Button>().AddListener([self, answer] {
        if (self && self->TakesAnswers()) (self.Get()->*answer)();
    });
    SceneObject& text = DialogTemplates::PillLabel(button, kLabelSize, colour).object();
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

    const DialogShape shape = ShapeOf(layout);
    const float halfHeight = (shape.panelTop - shape.panelBottom) * kReferenceHeight * 0.5f;
    const float centre = (shape.panelBottom + shape.panelTop) * 0.5f;
    SceneObject& panel = UI::Child(root, "Panel", {kPanelSide, centre}, {1 - kPanelSide, centre},
                                   {0, -halfHeight}, {0, halfHeight});
    DialogTemplates::Panel(panel, assets);
    const float textBottom = shape.note ? kNoteTop + 10 : kButtonsTop + 30;
    SceneObject& main = UI::Child(panel, "MessageText", {0, 0}, {1, 1}, {kTextMargin, textBottom},
                                  {-kTextMargin, -kPanelTopMargin});
    dialog.messageText = &UI::Label(main, shape.textSize, kInk, HAlign::Center);
    dialog.messageText->SetLineSpacing(kLineSpacing);
    if (shape.note) {
        SceneObject& note = UI::Child(panel, "MessageTextSmall", {0, 0}, {1, 0},
                                      {kTextMargin, kNoteBottom}, {-kTextMargin, kNoteTop});
        dialog.messageTextSmall = &UI::Label(note, kNoteSize, kInk, HAlign::Center);
    }

    SceneObject& row =
        UI::Child(panel, "Buttons", {0, 0}, {1, 0}, {70, kButtonsBottom}, {-70, kButtonsTop});
    if (layout == Layout::YesNo) {
        dialog.answerDelay = kQuestionAnswerDelay;
        PillButton(row, assets, dialog, "NoButton", "sky", {0, 0}, {0.5f, 1}, KeyType::DialogNo,
                   &MessageDialog::SelectNo);
        dialog.okTextType = &PillButton(row, assets, dialog, "YesButton", "peach", {0.5f, 0},
                                        {1, 1}, KeyType::DialogYes, &MessageDialog::SelectYes);
    } else {
        dialog.okTextType = &PillButton(row, assets, dialog, "OkButton", "mint", {0.2f, 0},
                                        {0.8f, 1}, KeyType::DialogOK, &MessageDialog::SelectNo);
    }
}

TemplateRef DialogTemplate(GameAssets& assets, const std::string& name, Layout layout) {
    return MakeTemplate(
        name, [&assets, layout](SceneObject& root) { BuildDialog(root, assets, layout); });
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

Text& DialogTemplates::PillLabel(SceneObject& pill, float fontSize, const std::string& colour) {
    SceneObject& label =
        UI::Child(pill, "Label", {0, 0}, {1, 1}, {kPillLabelInset, 0}, {-kPillLabelInset, 0});
    Text& text = UI::Label(label, fontSize, PillInk(colour), HAlign::Center);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    return text;
}

Color DialogTemplates::PillInk(const std::string& colour) {
    if (colour == "mint") return Color::Bytes(28, 96, 76);
    if (colour == "sky") return Color::Bytes(36, 78, 124);
    return Color::Bytes(122, 54, 36);
}

std::vector<TemplateRef> DialogTemplates::Make(GameAssets& assets) {
    return {DialogTemplate(assets, "DialogOk", Layout::Ok),
            DialogTemplate(assets, "DialogYesNo", Layout::YesNo),
            DialogTemplate(assets, "DialogHowTo", Layout::HowTo)};
}

}  // namespace wd::content
