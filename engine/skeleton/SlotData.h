#pragma once
// One slot of a skeleton as authored: the bone it rides on, the attachment it shows in the
// setup pose and its setup colour. Slots are drawn in the order they were added unless an
// animation reorders them.
#include <string>

#include "engine/core/Math.h"

namespace wd {

struct SlotData {
    std::string name;
    int bone = 0;
    /// Name of the attachment shown in the setup pose; empty shows nothing.
    std::string attachment;
    Color color = Color::White();
};

}  // namespace wd
