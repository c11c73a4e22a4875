/*
 * Holds the switches in memory with the preference store behind them. Prepare fills them from the
 * store, Toggle flips one and writes it back, and both end in Apply, which turns them into volumes
 * of 1 or 0.
 */
#include "game/input/MySoundSettings.h"

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"

namespace wd::game {
namespace {

std::string Key(MySoundSettings::KeyType key) {
    return std::string(MySoundSettings::kKeyTypeNames.Name(key));
}

}  // namespace

void MySoundSettings::Prepare() {
    for (size_t i = 0; i < on_.size(); ++i) {
        const std::string key = Key(static_cast<KeyType>(i));
        // Any stored number but 0 counts as on.
        on_[i] = !prefs().HasKey(key) || prefs().GetInt(key) != 0;
    }
    Apply();
}

PreferenceStore& MySoundSettings::prefs() const {
    return *engine().services().Find<PreferenceStore>();
}

void MySoundSettings::Toggle(KeyType key) {
    bool& on = on_[static_cast<size_t>(key)];
    on = !on;
    prefs().SetInt(Key(key), on ? 1 : 0);
    Apply();
}

void MySoundSettings::Apply() const {
    Mixer* mixer = engine().services().Find<Mixer>();
    // Without a mixer the settings are still read and stored.
    if (!mixer) return;
    mixer->SetKindVolume(AudioClip::Kind::Music, IsOn(KeyType::MusicOn) ? 1.0f : 0.0f);
    mixer->SetKindVolume(AudioClip::Kind::Effect, IsOn(KeyType::EffectsOn) ? 1.0f : 0.0f);
}

}  // namespace wd::game
