#include "content/CollectionScreen.h"

#include <memory>

#include "content/CollectionLayers.h"
#include "content/CollectionTemplates.h"
#include "content/DialogTemplates.h"
#include "content/FlowAnimator.h"
#include "content/GameAssets.h"
#include "content/ScreenLayout.h"
#include "content/UiParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionTable.h"
#include "game/collection/CollectionTableArrow.h"
#include "game/control/ControlSequence.h"
#include "game/field/FolderControl.h"

namespace wd::content {
namespace {

using UI = UiParts;
using HAlign = TextLayout::HorizontalAlign;

constexpr float kHeaderHeight = 300;
// The arrows sit in a band of their own under the list, so that they never cover a cell.
constexpr float kFooterHeight = 190;
constexpr float kArrowSize = 150;
constexpr float kArrowGap = 60;
// Room for the widest count the catalogue can have, "999/999".
constexpr float kTotalWidth = 220;
constexpr const char* kBackColour = "peach";
// The header's and footer's bands reach this far past their edge, beyond the safe area to
// the screen's edge, so that the creatures of scrolled-off cells never show under a notch.
constexpr float kBandOverhang = 400;
// The arrows glide the list in this many seconds.
constexpr float kGlideSeconds = 0.4f;

/// The list's animator: each arrow's trigger glides the list to its end, then rests.
AnimatorControllerRef ArrowController() {
    auto graph = std::make_shared<AnimatorController>("CollectionTable");
    graph->AddTrigger("ArrowUp").AddTrigger("ArrowDown");
    graph->AddState("Rest");
    const auto glide = [&](const char* state, const char* trigger, float endPos) {
        graph->AddState(state)
            .Speed(1 / kGlideSeconds)
            .Behaviour<game::CollectionTableArrow>([endPos](game::CollectionTableArrow& arrow) {
                arrow.movingCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
                arrow.endPos = endPos;
            });
        graph->AddTransition("Rest", state).WhenTrigger(trigger);
        graph->AddTransition(state, "Rest").AtExitTime(1);
    };
    glide("GlideUp", "ArrowUp", 1);
    glide("GlideDown", "ArrowDown", 0);
    return graph;
}

/// A part drawn over the list's creatures: a canvas of its own on the panel layer.
void OverCreatures(SceneObject& obj) {
    obj.AddComponent<Canvas>().SetSortingLayerName(kCollectionPanelLayer);
}

/// The peach band behind the header or footer, reaching past its outer edge by the overhang
/// (upwards when `up`).
void Band(SceneObject& bar, GameAssets& assets, bool up) {
    SceneObject& band = UI::Child(bar, "Band", {0, 0}, {1, 1}, {0, up ? 0 : -kBandOverhang},
                                  {0, up ? kBandOverhang : 0});
    UI::Picture(band, assets, "ui_panel_header", 48);
}

/// An arrow in the footer band, beside its partner: up on the left, down on the right.
SceneObject& Arrow(SceneObject& footer, GameAssets& assets, Animator& list, bool up) {
    const float side = (kArrowSize + kArrowGap) * 0.5f;
    SceneObject& arrow = UI::Box(footer, up ? "ArrowUp" : "ArrowDown", {0.5f, 0.5f},
                                 {kArrowSize, kArrowSize}, {up ? -side : side, 0});
    OverCreatures(arrow);
    UI::Picture(arrow, assets, up ? "ui_arrow_up" : "ui_arrow_down");
    Ref<Animator> animator = &list;
    arrow.AddComponent<Button>().AddListener([animator, up] {
        if (animator) animator->SetTrigger(up ? "ArrowUp" : "ArrowDown");
    });
    return arrow;
}

/// The band under the list that holds the two arrows.
SceneObject& Footer(SceneObject& root, GameAssets& assets) {
    SceneObject& footer = UI::Child(root, "Footer", {0, 0}, {1, 0}, {0, 0}, {0, kFooterHeight});
    OverCreatures(footer);
    Band(footer, assets, false);
    return footer;
}

game::CollectionTable& List(SceneObject& root, GameAssets& assets, game::ControlSequence& hub) {
    SceneObject& list =
        UI::Child(root, "CollectionList", {0, 0}, {1, 1}, {0, kFooterHeight}, {0, -kHeaderHeight});
    SceneObject& viewport = UI::Fill(list, "Viewport");
    viewport.AddComponent<RectMask2D>();
    // Clear but hit: a drag anywhere on the list scrolls it.
    viewport.AddComponent<Image>().SetColor(Color::Clear());
    SceneObject& content = UI::Child(viewport, "Content", {0, 1}, {1, 1}, {0, -100}, {0, 0});
    content.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    ScrollView& scroll = list.AddComponent<ScrollView>();
    scroll.SetViewport(viewport.GetComponent<RectTransform>());
    scroll.SetContent(content.GetComponent<RectTransform>());
    game::CollectionTable& table = list.AddComponent<game::CollectionTable>();
    table.controlSequence = &hub;
    table.templateArray = CollectionTemplates::Make(assets);
    // A finger still tapping the key button as the last key closes its panel falls on the list.
    table.cellTapDelay = CollectionTemplates::kTapDelaySeconds;
    list.AddComponent<Animator>(ArrowController());
    return table;
}

/// The band at the top: back button, title and the two counters.
void Header(SceneObject& root, GameAssets& assets, game::ControlSequence& hub,
            CollectionScreen& screen) {
    SceneObject& header = UI::Child(root, "Header", {0, 1}, {1, 1}, {0, -kHeaderHeight}, {0, 0});
    OverCreatures(header);
    Band(header, assets, true);
    SceneObject& title = UI::Child(header, "Title", {0, 0.45f}, {1, 1}, {220, 0}, {-220, -20});
    UI::Label(title, 72, kInk, HAlign::Center);
    UI::Localize(title, hub, game::MessageCell::KeyType::CollectionTitle);
    // The keys held, behind a key: the count reads as keys at a glance.
    UI::Picture(UI::Box(header, "KeyIcon", {0, 0.225f}, {84, 84}, {262, 10}), assets, "icon_key")
        .SetRaycastTarget(false);
    SceneObject& keys = UI::Child(header, "KeyCount", {0, 0}, {0.5f, 0.45f}, {310, 20}, {-20, 0});
    screen.keyCount = &UI::Label(keys, 56, kInk, HAlign::Left);
    // The kinds met out of all, behind its label: the count keeps a width of its own on the
    // right, and the label ends where the count begins, so the two read as one.
    SceneObject& total =
        UI::Child(header, "TotalCount", {1, 0}, {1, 0.45f}, {-60 - kTotalWidth, 20}, {-60, 0});
    screen.totalCount = &UI::Label(total, 56, kInk, HAlign::Left);
    SceneObject& label =
        UI::Child(header, "TotalLabel", {0.5f, 0}, {1, 0.45f}, {20, 24}, {-76 - kTotalWidth, 0});
    UI::Label(label, 44, kInk, HAlign::Right);
    UI::Localize(label, hub, game::MessageCell::KeyType::CollectionMet);
    SceneObject& back = UI::Box(header, "BackButton", {0, 0.5f}, {170, 150}, {120, 0});
    DialogTemplates::Pill(back, assets, kBackColour);
    UI::Picture(UI::Box(back, "Arrow", {0.5f, 0.5f}, {104, 104}), assets, "icon_back")
        .SetRaycastTarget(false);
    Ref<game::ControlSequence> flowOwner = &hub;
    back.AddComponent<Button>().AddListener([flowOwner] {
        Animator* flow = flowOwner ? flowOwner->object().GetComponent<Animator>() : nullptr;
        if (flow) flow->SetTrigger(kBackTrigger);
    });
}

}  // namespace

CollectionScreen CollectionScreen::Build(Scene& scene, game::ControlSequence& hub) {
    GameAssets& assets = AssetsOf(scene.engine());
    CollectionScreen screen;
    SceneObject& screenRoot = scene.CreateObject("CollectionScreen");
    screenRoot.SetActive(false);
    screen.root = &screenRoot;
    SceneObject& folders = scene.CreateObject("CollectionFolders", &screenRoot);
    scene.CreateObject("Collection", &folders).AddComponent<game::FolderControl>().type =
        game::FolderControl::FolderType::Collection;
    screen.folders = &folders;

    SceneObject& root = scene.CreateObject("CollectionCanvas", &screenRoot);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingLayerName(kCollectionLayer);

    SceneObject& background = UI::Fill(root, "CollectionBackground");
    background.AddComponent<Image>().SetColor(Color::Bytes(253, 240, 226));
    // The background fills the whole screen; the header, list and arrows keep clear of notches.
    SceneObject& safe = AddSafeAreaPanel(scene, root, "CollectionSafeArea");
    game::CollectionTable& table = List(safe, assets, hub);
    Ref<game::CollectionTable> tableRef = &table;
    background.AddComponent<Button>().AddListener([tableRef] {
        if (tableRef) tableRef->BackgroundButtonClickCheck();
    });
    table.backgroundObj = &background;
    Animator& arrows = *table.object().GetComponent<Animator>();
    SceneObject& footer = Footer(safe, assets);
    table.arrowUpObj = &Arrow(footer, assets, arrows, true);
    table.arrowDownObj = &Arrow(footer, assets, arrows, false);
    Header(safe, assets, hub, screen);
    screen.table = &table;
    return screen;
}

}  // namespace wd::content
