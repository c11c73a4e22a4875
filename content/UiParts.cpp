/*
 * Builds the pieces of a screen's interface. Fill and Box reduce to Child, which creates an object
 * under a parent and gives it its rectangle; Picture, Label and Localize then add components to an
 * object that already exists.
 */
#include "content/UiParts.h"

#include "content/GameAssets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/ControlSequence.h"
#include "game/data/LocalizeText.h"

namespace wd::content {

SceneObject& UiParts::Child(SceneObject& parent, const std::string& name, Vec2 anchorMin,
                            Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    SceneObject& obj = parent.scene().CreateObject(name, &parent);
    obj.AddComponent<RectTransform>().Set(anchorMin, anchorMax, offsetMin, offsetMax);
    return obj;
}

SceneObject& UiParts::Fill(SceneObject& parent, const std::string& name) {
    return Child(parent, name, {0, 0}, {1, 1});
}

SceneObject& UiParts::Box(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                          Vec2 offset) {
    const Vec2 half = size * 0.5f;
    // Both anchors are the same point, so the offsets alone give the size, whatever the parent
    // measures: a 200 x 100 box moved by (10, 0) gets the offsets (-90, -50) and (110, 50).
    return Child(parent, name, anchor, anchor, offset - half, offset + half);
}

Image& UiParts::Picture(SceneObject& obj, GameAssets& assets, const std::string& sprite,
                        float border) {
    Image& image = obj.AddComponent<Image>();
    image.SetSprite(&assets.SpriteNamed(sprite));
    // One width serves all four sides.
    if (border > 0) image.SetSliceBorder({border, border, border, border});
    return image;
}

Text& UiParts::Label(SceneObject& obj, float fontSize, Color color,
                     TextLayout::HorizontalAlign align, TextLayout::VerticalAlign vertical) {
    Text& text = obj.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(align, vertical);
    return text;
}

void UiParts::Localize(SceneObject& label, game::ControlSequence& hub,
                       game::MessageCell::KeyType key) {
    auto& localize = label.AddComponent<game::LocalizeText>();
    // The hub's messageData is read here, once, so it has to be set before this call.
    localize.messageData = hub.messageData;
    localize.keyType = key;
}

}  // namespace wd::content
