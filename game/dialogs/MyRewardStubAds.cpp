/*
 * Plays out a successful video with a timed routine, without an SDK.
 */
#include "game/dialogs/MyRewardStubAds.h"

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/platform/DebugLog.h"
#include "game/data/GameServices.h"

namespace wd::game {

void MyRewardStubAds::Show() {
    DelayMethod();
    GameServices::Log(engine()).Write("Dummy reward ads start");
}

void MyRewardStubAds::DelayMethod() {
    scene().routines().Start(*this, Routine().WaitRealtime(kDelaySeconds).Do([this] {
        GameServices::Log(engine()).Write("Dummy reward ads end");
        // Goes through the base to SequenceReward::DoneReward, which sets flags for the state's
        // tick to act on.
        ReportEnd(true);
    }));
}

}  // namespace wd::game
