/*
 * Sets the ready flag and counts plays at once, while the notifications wait in the base class's
 * queue.
 */
#include "engine/platform/ScriptedRewardedVideoSdk.h"

namespace wd {

void ScriptedRewardedVideoSdk::PlayVideo() {
    ++playCount_;
    ready_ = false;
}

void ScriptedRewardedVideoSdk::MakeReady() {
    ready_ = true;
    PostPrepared(appId);
}

void ScriptedRewardedVideoSdk::FailPreparation(int errorCode) {
    ready_ = false;
    PostPreparationFailed(appId, errorCode);
}

}  // namespace wd
