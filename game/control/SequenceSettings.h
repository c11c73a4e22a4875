#pragma once
// The settings screen's state: shows and hides the settings' folders.
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceSettings : public SequenceBase {};

}  // namespace wd::game
