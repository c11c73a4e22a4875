#pragma once
// The "NEW" moment over a kind met for the first time (game/objects/NewKindMoment.h): the
// collection's own "NEW" banner pops up over the creature with a few sparkles, bobs, and
// fades out at the end of its life. Each balloon carries it (BalloonAction::newKindMoment).
#include "engine/core/Template.h"

namespace wd {
class Engine;
}

namespace wd::content {

TemplateRef MakeNewKindMoment(Engine& engine);

}  // namespace wd::content
