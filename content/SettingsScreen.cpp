/*
 * Builds the settings panel and, over it, the credits panel, as two children of one root that
 * fills the canvas. Row places the pills by index and wires their presses. The sound rows pass
 * theirs to a SoundToggle on the same button, the credits row shows the other panel, and the reset
 * and back buttons go through the hub. The listeners outlive Build, so they hold a Ref and test it
 * before use. The root and the credits panel are both left inactive, each waiting to be shown.
 */
#include "content/SettingsScreen.h"

#include <functional>
#include <memory>
#include <string>

#include "content/DialogTemplates.h"
#include "content/FlowAnimator.h"
#include "content/GameAssets.h"
#include "content/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/ControlSequence.h"
#include "game/data/LocalizeText.h"
#include "game/input/SoundToggle.h"

namespace wd::content {

namespace {

using UI = UiParts;
using HAlign = TextLayout::HorizontalAlign;
using KeyType = game::MessageCell::KeyType;
using Setting = game::MySoundSettings::KeyType;

/// The panel's height and its rows, in canvas units down from its top edge.
constexpr float kPanelHeight = 1180;
// With these numbers a row takes 156 units, gap included: row 3 spans 678 to 808 from the top. The
// back button spans 990 to 1120, so a fifth row (834 to 964) still fits, while a sixth would lie
// exactly on the button.
constexpr float kRowHeight = 130;
constexpr float kRowGap = 26;
constexpr float kFirstRowTop = 210;
constexpr float kLabelSize = 56;

/// What the libraries, the font and the project's own art and sound are made available under.
constexpr const char* kCredits =
    "M+ FONTS: SIL Open Font License 1.1\n"
    "SDL2, SDL2_mixer: zlib License\n"
    "Box2D: MIT License\n"
    "SQLite: public domain\n"
    "stb: public domain (or MIT License)\n"
    "libvorbis, libogg: BSD License\n"
    "Mesa (OpenGL ES, EGL): MIT License\n"
    "\n"
    "Art, sound and music: made for Whisker Drift\n"
    "from the project's own sources";

/// A pill row of the panel and its label.
struct RowParts {
    // References into the scene, good only while the row's object lives; Build uses them at once
    // and doesn't keep them.
    SceneObject& button;
    Text& label;
};

/// The `index`-th pill row of the panel, named `name`, pressed by `press`.
RowParts Row(SceneObject& panel, GameAssets& assets, const std::string& name,
             const std::string& colour, int index, std::function<void()> press) {
    // The row hangs from the panel's top edge, where offsets downwards are negative. Index 1 gives
    // top = 210 + 156 = 366, so the row runs from -496 to -366, inset 90 on both sides.
    const float top = kFirstRowTop + static_cast<float>(index) * (kRowHeight + kRowGap);
    SceneObject& button =
        UI::Child(panel, name, {0, 1}, {1, 1}, {90, -top - kRowHeight}, {-90, -top});
    DialogTemplates::Pill(button, assets, colour);
    button.AddComponent<Button>().AddListener(std::move(press));
    return {button, DialogTemplates::PillLabel(button, kLabelSize, colour)};
}

/// A row that turns a sound setting on and off, its label saying which it is now.
void SoundRow(SceneObject& panel, GameAssets& assets, game::ControlSequence& hub,
              const std::string& name, int index, Setting setting, KeyType wording) {
    // Row wants the press listener before there is a button to put the SoundToggle on. The
    // listener therefore shares an empty slot, which is filled at the end of this function; a
    // press that finds it empty does nothing.
    auto toggle = std::make_shared<Ref<game::SoundToggle>>();
    const RowParts row = Row(panel, assets, name, "mint", index, [toggle] {
        if (*toggle) toggle->Get()->Press();
    });
    // The hub's messageData and soundSettings are read once, here, so the hub must have them
    // before Build is called. The label is left to the toggle, because its wording changes with
    // the setting.
    game::SoundToggle& parts = row.button.AddComponent<game::SoundToggle>();
    parts.messageData = hub.messageData;
    parts.settings = hub.soundSettings;
    parts.setting = setting;
    parts.label = &row.label;
    parts.name = wording;
    *toggle = &parts;
}

/// The credits, over the settings panel until closed.
SceneObject& CreditsPanel(SceneObject& root, GameAssets& assets, game::ControlSequence& hub) {
    // The same anchors and height as the settings panel, so the credits cover it exactly. It hangs
    // under the root, not under that panel, and is created after it.
    SceneObject& panel = UI::Child(root, "CreditsPanel", {0.05f, 0.5f}, {0.95f, 0.5f},
                                   {0, -kPanelHeight / 2}, {0, kPanelHeight / 2});
    DialogTemplates::Panel(panel, assets);
    SceneObject& title = UI::Child(panel, "Title", {0, 1}, {1, 1}, {60, -170}, {-60, -50});
    UI::Label(title, 64, kInk, HAlign::Center).SetRaycastTarget(false);
    UI::Localize(title, hub, KeyType::SettingsCredits);
    // Stretched between the title and the close button: its lower edge is 240 above the panel's
    // bottom and the button ends at 190, which leaves 50 units free.
    SceneObject& list = UI::Child(panel, "Credits", {0, 0}, {1, 1}, {70, 240}, {-70, -200});
    Text& text = UI::Label(list, 38, kInk, HAlign::Center);
    // The credits are set as they are, without Localize, so they read the same in every language.
    text.SetText(kCredits);
    text.SetLineSpacing(1.15f);
    text.SetRaycastTarget(false);
    SceneObject& close = UI::Child(panel, "CreditsCloseButton", {0.25f, 0}, {0.75f, 0}, {0, 60},
                                   {0, 60 + kRowHeight});
    DialogTemplates::Pill(close, assets, "sky");
    // Closing only deactivates the panel, so the credits row can show the same object again.
    const Ref<SceneObject> self = &panel;
    close.AddComponent<Button>().AddListener([self] {
        if (self) self->SetActive(false);
    });
    UI::Localize(DialogTemplates::PillLabel(close, kLabelSize, "sky").object(), hub,
                 KeyType::DialogOK);
    panel.SetActive(false);
    return panel;
}

}  // namespace

SceneObject& SettingsScreen::Build(SceneObject& canvas, GameAssets& assets,
                                   game::ControlSequence& hub) {
    SceneObject& root = UI::Fill(canvas, "SettingsScreen");
    SceneObject& panel = UI::Child(root, "Panel", {0.05f, 0.5f}, {0.95f, 0.5f},
                                   {0, -kPanelHeight / 2}, {0, kPanelHeight / 2});
    DialogTemplates::Panel(panel, assets);
    SceneObject& title = UI::Child(panel, "Title", {0, 1}, {1, 1}, {60, -170}, {-60, -50});
    UI::Label(title, 68, kInk, HAlign::Center).SetRaycastTarget(false);
    UI::Localize(title, hub, KeyType::SettingsTitle);

    SoundRow(panel, assets, hub, "MusicButton", 0, Setting::MusicOn, KeyType::SettingsMusic);
    SoundRow(panel, assets, hub, "EffectsButton", 1, Setting::EffectsOn, KeyType::SettingsEffects);
    // Built before its row, because the row's listener captures the Ref.
    const Ref<SceneObject> credits = &CreditsPanel(root, assets, hub);
    const RowParts creditsRow = Row(panel, assets, "CreditsButton", "sky", 2, [credits] {
        if (credits) credits->SetActive(true);
    });
    // Unlike the sound rows, this label never changes with a setting, so it is tied to its message
    // once.
    UI::Localize(creditsRow.label.object(), hub, KeyType::SettingsCredits);
    // The one question about starting afresh is the reset dialog's.
    const Ref<game::ControlSequence> hubRef = &hub;
    const RowParts resetRow = Row(panel, assets, "ResetButton", "peach", 3, [hubRef] {
        if (hubRef) hubRef->DispDialogResetWhite();
    });
    UI::Localize(resetRow.label.object(), hub, KeyType::SettingsReset);

    // Sits where the credits panel has its close button, with the same anchors and offsets, so
    // closing the credits and going back are pressed at the same spot.
    SceneObject& back =
        UI::Child(panel, "BackButton", {0.25f, 0}, {0.75f, 0}, {0, 60}, {0, 60 + kRowHeight});
    DialogTemplates::Pill(back, assets, "sky");
    // The credits are put away first, even if the hub is gone, so that the next visit starts on
    // the settings themselves. The screen doesn't hide itself: it sets the back trigger on the
    // Animator of the hub's object and leaves the rest to the flow.
    back.AddComponent<Button>().AddListener([hubRef, credits] {
        if (credits) credits->SetActive(false);
        if (!hubRef) return;
        if (Animator* flow = hubRef->object().GetComponent<Animator>())
            flow->SetTrigger(kBackTrigger);
    });
    UI::Localize(DialogTemplates::PillLabel(back, kLabelSize, "sky").object(), hub,
                 KeyType::DialogOK);
    root.SetActive(false);
    return root;
}

}  // namespace wd::content
