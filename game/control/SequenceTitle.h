#pragma once
// The title screen's state: shows and hides the title's folders; leaving it is up to the
// StartButton and the flow animator's graph.
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceTitle : public SequenceBase {};

}  // namespace wd::game
