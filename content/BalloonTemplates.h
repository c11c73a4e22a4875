#pragma once
// The balloons' templates, in the order of assets/ROSTER.md (one catalogue row each). A
// balloon drifts on a kinematic body without gravity, has a circle collider around its round
// body, a pop sound, a screen-edge rule (starting on the right it is removed beyond the left
// edge; the start on the left switches that), its animator graph (content/BalloonAnimator.h)
// and the "NEW" moment it shows over a kind met for the first time
// (content/NewKindMomentTemplate.h). The marks a balloon can wear come with the spawner's
// tuning (content/SpawnerContent.h).
#include <vector>

#include "engine/core/Template.h"

namespace wd {
class Engine;
}

namespace wd::content {

/// Every balloon template, and the same templates sorted by balloon kind.
struct BalloonTemplateSet {
    /// `BalloonPink` ... `BalloonItemCloud`: the balloon folder's template1Array.
    std::vector<TemplateRef> template1Array;
    std::vector<TemplateRef> normalArray;
    std::vector<TemplateRef> toraArray;
    std::vector<TemplateRef> bigArray;
    std::vector<TemplateRef> accessoryArray;
    std::vector<TemplateRef> rewardArray;
};

BalloonTemplateSet BalloonTemplates(Engine& engine);

}  // namespace wd::content
