#pragma once
// Developer switches. They are data only: nothing in the game consults them, so the game plays
// the same whatever they hold.
#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"
#include "game/data/EnumNames.h"

namespace wd::game {

class MyDebug : public Component {
public:
    enum class BalloonAppear { None, HighSpeed, RewardOnly, OtherOnly, Max };
    static constexpr EnumNames<BalloonAppear> kBalloonAppearNames{
        {"None", "HighSpeed", "RewardOnly", "OtherOnly"}};

    enum class RewardResult { None, ForceStubAds, ForceSuccess, FailedEnableUse, Max };
    static constexpr EnumNames<RewardResult> kRewardResultNames{
        {"None", "ForceStubAds", "ForceSuccess", "FailedEnableUse"}};

    BalloonAppear balloonAppear = BalloonAppear::None;
    bool resetEveryLaunch = false;
    RewardResult rewardResult = RewardResult::None;
    /// Names no particular language by default.
    SystemLanguage changeLang;
};

}  // namespace wd::game
