#pragma once
// An accessory: a character that may take its whole picture from its pattern texture (the
// accessory of template 0 is drawn by its pattern; the others keep their authored picture).
#include "game/objects/CharaAction.h"

namespace wd::game {

class AccessoryAction : public CharaAction {
public:
    /// Pixels per world unit of a picture made from a pattern texture.
    static constexpr float kPatternPixelsPerUnit = 100.0f;

    /// The character Setup; then, for template 0, the sprite becomes its whole pattern texture.
    void Setup() override;
};

}  // namespace wd::game
