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

void MySoundSettings::Prepare() { Apply(); }

PreferenceStore& MySoundSettings::prefs() const {
    return *engine().services().Find<PreferenceStore>();
}

bool MySoundSettings::IsOn(KeyType key) const {
    return !prefs().HasKey(Key(key)) || prefs().GetInt(Key(key)) != 0;
}

void MySoundSettings::Toggle(KeyType key) {
    prefs().SetInt(Key(key), IsOn(key) ? 0 : 1);
    Apply();
}

void MySoundSettings::Apply() const {
    Mixer* mixer = engine().services().Find<Mixer>();
    if (!mixer) return;
    mixer->SetKindVolume(AudioClip::Kind::Music, IsOn(KeyType::MusicOn) ? 1.0f : 0.0f);
    mixer->SetKindVolume(AudioClip::Kind::Effect, IsOn(KeyType::EffectsOn) ? 1.0f : 0.0f);
}

}  // namespace wd::game
