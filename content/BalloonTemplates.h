#pragma once
// The balloons' templates, in the order of assets/ROSTER.md (one catalogue row each), and the
// marks a balloon can wear. A balloon drifts on a kinematic body without gravity, has a
// circle collider around its round body, a pop sound, a screen-edge rule (starting on the
// right it is removed beyond the left edge; the start on the left switches that) and its
// animator graph (content/BalloonAnimator.h).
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

/// The marks `MarkNew` and `MarkVideo`, in BalloonAction::OptionObjType order.
std::vector<TemplateRef> BalloonMarkTemplates(Engine& engine);
/// The marks' scales, same order.
std::vector<float> BalloonMarkScales();

}  // namespace wd::content
