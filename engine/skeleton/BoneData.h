#pragma once
// One bone of a skeleton as authored: its parent and its setup pose, relative to the parent.
#include <string>

namespace wd {

struct BoneData {
    std::string name;
    /// Index of the parent bone; -1 for the root.
    int parent = -1;
    float x = 0, y = 0;
    /// Degrees, counter-clockwise.
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

}  // namespace wd
