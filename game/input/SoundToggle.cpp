/*
 * Passes a press on to the sound settings, then rebuilds the label from what they hold, so the
 * text follows the setting rather than the press.
 */
#include "game/input/SoundToggle.h"

#include "engine/ui/Text.h"

namespace wd::game {

void SoundToggle::OnShown() { ShowSetting(); }

void SoundToggle::Press() {
    if (settings) settings->Toggle(setting);
    ShowSetting();
}

void SoundToggle::ShowSetting() {
    if (!settings || !label) return;
    const bool on = settings->IsOn(setting);
    label->SetText(
        FirstLine(name) + ": " +
        FirstLine(on ? MessageCell::KeyType::SettingsOn : MessageCell::KeyType::SettingsOff));
}

}  // namespace wd::game
