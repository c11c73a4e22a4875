/*
 * Writes the keyed message's first line, or empty text without a row.
 */
#include "game/data/LocalizeText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace wd::game {

void LocalizeText::Localize() {
    if (Text* text = object().GetComponent<Text>()) text->SetText(FirstLine(keyType));
}

}  // namespace wd::game
