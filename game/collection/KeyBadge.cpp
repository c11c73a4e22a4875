/*
 * Shows the player's stock of keys on a badge and floats a "+n" text upwards when keys are added.
 * KeysAdded starts the float by setting gainTimer_, and Tick moves and fades the text until the
 * timer runs out, then hides it and puts it back at its resting height.
 */
#include "game/collection/KeyBadge.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"

namespace wd::game {

void KeyBadge::OnShown() { ShowCount(); }

void KeyBadge::ShowCount() {
    if (!controlSequence || !controlSequence->saveData) return;
    const int keys = controlSequence->saveData->GetKeyNumber();
    if (badge) badge->SetActive(keys > 0);
    // As the collection's own counter does, and within the badge's round.
    if (count) count->SetText(keys <= 99 ? std::to_string(keys) : std::string("99+"));
}

void KeyBadge::KeysAdded(int n) {
    ShowCount();
    if (!gain) return;
    RectTransform* rect = gain->object().GetComponent<RectTransform>();
    // Read only when no float is running; a second gain in mid-rise would otherwise take the
    // raised height as the resting one, and the text would creep upwards.
    if (gainTimer_ <= 0 && rect) gainBaseY_ = rect->anchoredPosition().y;
    gain->SetText("+" + std::to_string(n));
    gain->object().SetActive(true);
    gainTimer_ = kGainSeconds;
}

void KeyBadge::Tick() {
    if (gainTimer_ <= 0 || !gain) return;
    gainTimer_ -= engine().time().deltaTime();
    const float shown = 1.0f - gainTimer_ / kGainSeconds;
    if (RectTransform* rect = gain->object().GetComponent<RectTransform>()) {
        const Vec2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x, gainBaseY_ + kGainRise * shown});
    }
    Color c = gain->color();
    // Opaque for the first half, then a linear fade: at shown 0.75 alpha is 0.5. The last step can
    // pass 1, but the text is switched off in that same tick.
    c.a = shown < 0.5f ? 1.0f : 2.0f * (1.0f - shown);
    gain->SetColor(c);
    if (gainTimer_ <= 0) {
        gain->object().SetActive(false);
        if (RectTransform* rect = gain->object().GetComponent<RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, gainBaseY_});
    }
}

}  // namespace wd::game
