/*
 * Adds one step to the character setup: a record of index 0 has its pattern looked up in its
 * type's folder, and any missing link leaves the sprite as it was.
 */
#include "game/objects/AccessoryAction.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/data/ParamString.h"

namespace wd::game {

void AccessoryAction::Setup() {
    CharaAction::Setup();
    if (!spriteRenderer || !controlSequence || !param || param->index != 0) return;
    const FolderControl* folder = controlSequence->GetFolder(param->type);
    if (!folder || param->pattern < 0 ||
        param->pattern >= static_cast<int>(folder->textureArray.size()))
        return;
    const std::shared_ptr<Texture>& texture =
        folder->textureArray[static_cast<size_t>(param->pattern)];
    if (!texture) return;
    // At 100 pixels a unit, a 200 by 100 texture gives a picture of 2 by 1 units.
    spriteRenderer->SetSprite(std::make_shared<const Sprite>(
        texture, PixelRect{0, 0, texture->Width(), texture->Height()}, Vec2{0.5f, 0.5f},
        kPatternPixelsPerUnit));
}

}  // namespace wd::game
