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

/// Every balloon template; the spawner sorts them by kind (content/SpawnerContent.h).
struct BalloonTemplateSet {
    /// `BalloonPink` ... `BalloonItemCloud` in roster order: the balloon folder's template1Array.
    std::vector<TemplateRef> template1Array;
};

BalloonTemplateSet BalloonTemplates(Engine& engine);

}  // namespace wd::content
