#include "game/input/MySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace wd::game {

void MySound::Tick() {
    timer -= engine().time().deltaTime();
    if (timer >= 0) return;
    if (!audioArray.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(audioArray.size()));
        // A gust still blowing when its turn comes again blows on under the new one.
        if (AudioSource* source = audioArray[static_cast<size_t>(pick)].Get())
            source->PlayOneShot();
    }
    timer = engine().random().Range(soundRandomMin, soundRandomMax);
}

void MySound::PlayCommon(SoundType type) {
    const auto at = static_cast<size_t>(type);
    if (at >= commonArray.size()) return;
    if (AudioSource* source = commonArray[at].Get()) source->Play();
}

}  // namespace wd::game
