#pragma once
// The player's sound settings: the music and the sound effects, each on or off. They are kept
// in the preference store ("MusicOn", "EffectsOn": 1 on, 0 off; on where the store has none),
// read from it when the component is created and given to the mixer as its music and effects
// volumes then (before the scene's first sound, when it is built before the sound service)
// and the moment they change. A change holds for the session even when the store cannot take
// it (a full disk): the button the player pressed still does what it says.
#include <array>

#include "engine/core/Component.h"
#include "game/data/EnumNames.h"

namespace wd {
class PreferenceStore;
}

namespace wd::game {

class MySoundSettings : public Component {
public:
    /// The settings; the names are their preference keys.
    enum class KeyType { MusicOn, EffectsOn, Max };
    static constexpr EnumNames<KeyType> kKeyTypeNames{{"MusicOn", "EffectsOn"}};

    /// Reads the stored settings and gives them to the mixer.
    void Prepare() override;

    bool IsOn(KeyType key) const { return on_[static_cast<size_t>(key)]; }
    /// Turns a setting over, stores it and gives it to the mixer at once.
    void Toggle(KeyType key);

private:
    PreferenceStore& prefs() const;
    void Apply() const;

    std::array<bool, static_cast<size_t>(KeyType::Max)> on_{true, true};
};

}  // namespace wd::game
