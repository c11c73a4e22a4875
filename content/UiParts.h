#pragma once
// Small builders for the screens' UI pieces: a child object with its rectangle,
// a picture, a label, a nine-sliced panel. Rectangles are in canvas units of the 1080 x 1920
// reference layout.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "game/data/MessageCell.h"

namespace wd {
class SceneObject;
class Text;
class Image;
}  // namespace wd

namespace wd::game {
class ControlSequence;
}

namespace wd::content {

class GameAssets;

/// The warm dark brown every screen writes its text in.
inline constexpr Color kInk = Color::Bytes(94, 64, 50);

class UiParts {
public:
    /// A child of `parent` whose rectangle spans the anchors, grown by the offsets.
    static SceneObject& Child(SceneObject& parent, const std::string& name, Vec2 anchorMin,
                              Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {});
    /// A child that fills its parent.
    static SceneObject& Fill(SceneObject& parent, const std::string& name);
    /// A child of `size` centred on the anchor point `anchor`, moved by `offset`.
    static SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size,
                            Vec2 offset = {});

    /// A sprite of the manifest on the object, nine-sliced when `border` is above 0.
    static Image& Picture(SceneObject& obj, GameAssets& assets, const std::string& sprite,
                          float border = 0);
    /// A label on the object.
    static Text& Label(SceneObject& obj, float fontSize, Color color,
                       TextLayout::HorizontalAlign align,
                       TextLayout::VerticalAlign vertical = TextLayout::VerticalAlign::Middle);
    /// Makes the label on `label` show the message `key` of the hub's table, in the device's
    /// language.
    static void Localize(SceneObject& label, game::ControlSequence& hub,
                         game::MessageCell::KeyType key);
};

}  // namespace wd::content
