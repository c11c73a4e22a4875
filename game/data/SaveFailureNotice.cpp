/*
 * Compares the store's count of failed writes with the count last caught up to. A difference
 * starts a spell of retries that ends when one write of the whole field succeeds.
 */
#include "game/data/SaveFailureNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferenceStore.h"
#include "game/control/ControlSequence.h"
#include "game/data/MySaveData.h"

namespace wd::game {

void SaveFailureNotice::Tick() {
    ControlSequence* hub = controlSequence.Get();
    if (!hub || !hub->saveData) return;
    const float dt = engine().time().unscaledDeltaTime();
    if (notice && notice->activeSelf() && (shownFor_ += dt) >= showSeconds)
        notice->SetActive(false);

    const PreferenceStore& store = hub->prefs();
    if (store.failedWrites() == caughtUpAt_) return;
    if (!behind_) {
        behind_ = true;
        retryIn_ = retrySeconds;
        Show();
        return;
    }
    if ((retryIn_ -= dt) > 0) return;
    retryIn_ = retrySeconds;
    if (!hub->saveData->WriteCurrentState()) return;
    // Failures counted during the spell are taken in here, or the next tick would start another.
    caughtUpAt_ = store.failedWrites();
    behind_ = false;
    hub->log().Write("save: the play field is saved again");
}

void SaveFailureNotice::Show() {
    controlSequence->log().Write(
        "save: writes fail; the game plays on and saves the field again when it can");
    // told_ outlives the spell: a later one logs and retries but shows nothing.
    if (told_ || !notice) return;
    told_ = true;
    shownFor_ = 0;
    notice->SetActive(true);
}

}  // namespace wd::game
