#include "content/CollectionTemplates.h"

#include <string>

#include "content/CollectionLayers.h"
#include "content/DialogTemplates.h"
#include "content/GameAssets.h"
#include "content/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionCell.h"
#include "game/collection/CollectionDetail.h"
#include "game/collection/CollectionLock.h"
#include "game/data/LocalizeText.h"

namespace wd::content {
namespace {

using game::CollectionCell;
using ObjType = CollectionCell::ObjType;
using UI = UiParts;
using HAlign = TextLayout::HorizontalAlign;

constexpr float kCellBorder = 44;
constexpr float kPanelBorder = 64;
// Marks draw over the creature they sit on.
constexpr int kMarkOrder = 100;
// A panel draws over the screen's header and arrows, which share its layer.
constexpr int kPanelOrder = 10;
constexpr const char* kKeyColour = "mint";

size_t Slot(ObjType type) { return static_cast<size_t>(type); }

TemplateRef Mark(GameAssets& assets, const std::string& name, const std::string& sprite) {
    const Sprite* picture = &assets.SpriteNamed(sprite);
    return MakeTemplate(name, [picture](SceneObject& root) {
        SpriteRenderer& renderer = root.AddComponent<SpriteRenderer>();
        renderer.SetSprite(picture);
        renderer.SetSortingOrder(kMarkOrder);
    });
}

/// The template of each slot, by ObjType. The creature's only switches its slot on: the
/// creature itself comes from its kind's template.
using Marks = std::array<TemplateRef, CollectionCell::kObjCount>;

/// One object's place and size: offset in units of its size, size in units of the cell's width.
struct Placement {
    ObjType type;
    Vec3 offset;
    float scale;
};

/// Switches on the objects of `placements`, placed and sized.
void Equip(CollectionCell& cell, const Marks& marks, std::initializer_list<Placement> placements) {
    for (const Placement& p : placements) {
        const size_t i = Slot(p.type);
        cell.templateArray[i] = marks[i];
        cell.positionOffsetArray[i] = p.offset;
        cell.scaleArray[i] = p.scale;
    }
}

/// A panel's full-screen shade (a tap on it closes the panel, as the background does) and
/// its card; returns the card.
SceneObject& PanelFrame(SceneObject& root, CollectionCell& cell, GameAssets& assets,
                        Vec2 cardSize) {
    root.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {}, {});
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayerName(kCollectionPanelLayer);
    canvas.SetSortingOrder(kPanelOrder);
    root.AddComponent<Image>().SetColor(Color::Bytes(40, 28, 24, 110));
    // The second tap of a double tap on a list cell falls on the panel it opened.
    cell.tapDelay = CollectionTemplates::kTapDelaySeconds;
    Ref<CollectionCell> self = &cell;
    const auto close = [self] {
        if (self && self->TakesTaps() && self->parentTable)
            self->parentTable->BackgroundButtonClickCheck();
    };
    root.AddComponent<Button>().AddListener(close);
    SceneObject& card = UI::Box(root, "Card", {0.5f, 0.5f}, cardSize);
    UI::Picture(card, assets, "ui_panel", kPanelBorder);
    // A visible way out, as the shade around the card is.
    SceneObject& closeButton = UI::Box(card, "CloseButton", {1, 1}, {110, 110}, {-70, -70});
    UI::Picture(closeButton, assets, "icon_close");
    closeButton.AddComponent<Button>().AddListener(close);
    return card;
}

/// The framed square the creature or the marks stand in; it is the cell's own rectangle.
SceneObject& Frame(SceneObject& parent, CollectionCell& cell, GameAssets& assets, float side,
                   float top) {
    SceneObject& frame = UI::Box(parent, "Frame", {0.5f, 1}, {side, side}, {0, -top - side * 0.5f});
    UI::Picture(frame, assets, "ui_cell_bg", kCellBorder).SetRaycastTarget(false);
    cell.rectTransform = frame.GetComponent<RectTransform>();
    return frame;
}

Text& TextBox(SceneObject& card, const std::string& name, float top, float height, float fontSize,
              HAlign align) {
    SceneObject& obj = UI::Child(card, name, {0, 1}, {1, 1}, {70, -top - height}, {-70, -top});
    return UI::Label(obj, fontSize, kInk, align);
}

TemplateRef ListCell(GameAssets& assets, const Marks& marks) {
    return MakeTemplate("Cell", [&assets, marks](SceneObject& root) {
        CollectionCell& cell = root.AddComponent<CollectionCell>();
        RectTransform& rect = root.AddComponent<RectTransform>();
        cell.rectTransform = &rect;
        cell.changeLayerName = kCollectionObjLayer;
        UI::Picture(root, assets, "ui_cell_bg", kCellBorder);
        Ref<CollectionCell> self = &cell;
        root.AddComponent<Button>().AddListener([self] {
            if (self) self->ButtonClickCheck();
        });
        UI::Picture(UI::Fill(root, "Frame"), assets, "ui_cell_frame", kCellBorder)
            .SetRaycastTarget(false);
        Equip(cell, marks,
              {{ObjType::Neko, {0, -0.72f, 0}, 0.42f},
               {ObjType::New, {-0.8f, 1.2f, 0}, 0.34f},
               {ObjType::Question, {0, 0.05f, 0}, 0.55f},
               {ObjType::Lock, {0.85f, -0.85f, 0}, 0.34f}});
    });
}

TemplateRef DetailPanel(GameAssets& assets, const Marks& marks) {
    return MakeTemplate("Detail", [&assets, marks](SceneObject& root) {
        auto& detail = root.AddComponent<game::CollectionDetail>();
        detail.changeLayerName = kCollectionPanelObjLayer;
        SceneObject& card = PanelFrame(root, detail, assets, {860, 1240});
        detail.numberText = &TextBox(card, "Number", 50, 80, 44, HAlign::Center);
        Frame(card, detail, assets, 460, 140);
        detail.nameText = &TextBox(card, "Name", 630, 100, 60, HAlign::Center);
        detail.descText = &TextBox(card, "Description", 760, 380, 44, HAlign::Left);
        Equip(detail, marks, {{ObjType::Neko, {0, -0.72f, 0}, 0.42f}});
    });
}

TemplateRef LockPanel(GameAssets& assets, const Marks& marks) {
    return MakeTemplate("Lock", [&assets, marks](SceneObject& root) {
        auto& lock = root.AddComponent<game::CollectionLock>();
        lock.changeLayerName = kCollectionPanelObjLayer;
        SceneObject& card = PanelFrame(root, lock, assets, {860, 1100});
        Frame(card, lock, assets, 400, 80);
        lock.descText = &TextBox(card, "Hint", 520, 240, 46, HAlign::Center);
        SceneObject& button = UI::Box(card, "KeyButton", {0.5f, 0}, {560, 150}, {0, 160});
        DialogTemplates::Pill(button, assets, kKeyColour);
        Ref<game::CollectionLock> self = &lock;
        Button& press = button.AddComponent<Button>();
        press.AddListener([self] {
            if (self && self->TakesTaps()) self->UseKeyButton();
        });
        lock.keyButton = &press;
        SceneObject& label = DialogTemplates::PillLabel(button, 52, kKeyColour).object();
        auto& localize = label.AddComponent<game::LocalizeText>();
        localize.keyType = game::MessageCell::KeyType::UseKeyButton;
        lock.localizeArray.push_back(&localize);
        Equip(lock, marks,
              {{ObjType::Question, {0, 0.05f, 0}, 0.55f},
               {ObjType::Lock, {0.85f, -0.85f, 0}, 0.34f}});
    });
}

}  // namespace

CollectionTemplates::Set CollectionTemplates::Make(GameAssets& assets) {
    const Marks marks{MakeTemplate("CollectionCreature", [](SceneObject&) {}),
                      Mark(assets, "CollectionNew", "ui_new"),
                      Mark(assets, "CollectionQuestion", "ui_question"),
                      Mark(assets, "CollectionLockMark", "ui_lock")};
    return {ListCell(assets, marks), DetailPanel(assets, marks), LockPanel(assets, marks)};
}

}  // namespace wd::content
