#pragma once
// The collection screen's state: shows and hides the collection's folders. Its cells open
// the detail panel with a skip, so the list stays as it is underneath.
#include "game/control/SequenceBase.h"

namespace wd::game {

class SequenceCollection : public SequenceBase {};

}  // namespace wd::game
