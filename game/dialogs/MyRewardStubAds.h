#pragma once
// The provider that plays nothing: every request is served at once, and one real second
// later (the game's time scale does not stretch it) the video counts as watched.
#include "game/dialogs/MyRewardBase.h"

namespace wd::game {

class MyRewardStubAds : public MyRewardBase {
public:
    /// Real seconds between Show and the reported end.
    static constexpr float kDelaySeconds = 1.0f;

    /// Always true.
    bool IsEnableUseReward() override { return true; }
    /// Starts DelayMethod and logs "Dummy reward ads start".
    void Show() override;

private:
    /// Waits kDelaySeconds of real time, logs "Dummy reward ads end" and reports success.
    void DelayMethod();
};

}  // namespace wd::game
