#pragma once
// The button of one sound setting on the settings screen: a press turns the setting over, and
// its label says what the setting is now ("Music: On"), in the device's language.
#include "engine/core/Ref.h"
#include "game/data/LocalizeBase.h"
#include "game/input/MySoundSettings.h"

namespace wd {
class Text;
}

namespace wd::game {

class SoundToggle : public LocalizeBase {
public:
    /// Set in the scene: the settings, which of them, the label and its wording.
    Ref<MySoundSettings> settings;
    MySoundSettings::KeyType setting = MySoundSettings::KeyType::Max;
    Ref<Text> label;
    MessageCell::KeyType name = MessageCell::KeyType::Max;

    /// The label follows the setting each time the settings screen shows.
    void OnShown() override;
    /// The button's press: the setting turned over, the label with it.
    void Press();

private:
    void ShowSetting();
};

}  // namespace wd::game
