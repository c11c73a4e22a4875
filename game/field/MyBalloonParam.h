#pragma once
// The balloon tuning: how many balloons of each sort make one batch, how long the first and
// the later balloons take to come, and the marks a balloon can wear. Reached through the hub;
// it only holds values.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace wd::game {

class MyDebug;

class MyBalloonParam : public Component {
public:
    /// The developer switches; the spawner consults none of them.
    Ref<MyDebug> myDebug;
    /// Least and greatest number of normal balloons per batch (both included).
    int randMin = 3;
    int randMax = 4;
    /// Special balloons (big, other animal, accessory) per batch.
    int otherNum = 1;
    /// Item balloons per batch; they always close it.
    int rewardNum = 1;
    /// Seconds until the first balloon once the play field is loaded, then between balloons.
    float firstAppearTime = 2.0f;
    float appearTime = 10.0f;
    /// Scale and template of each mark, indexed by BalloonAction::OptionObjType.
    std::vector<float> optionObjScale;
    std::vector<TemplateRef> optionObjArray;
};

}  // namespace wd::game
