/*
 * Replaces the picture only for Japanese with a non-null first sprite, and does nothing without an
 * Image.
 */
#include "game/data/LocalizeImage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace wd::game {

void LocalizeImage::Localize() {
    if (!UseJapanese() || spriteArray.empty() || !spriteArray[0]) return;
    if (Image* image = object().GetComponent<Image>()) image->SetSprite(spriteArray[0]);
}

}  // namespace wd::game
