#pragma once
// Swaps the UI image of its own object for its Japanese picture when it starts on a
// Japanese device; elsewhere the picture stays as the scene made it.
#include <vector>

#include "game/data/LocalizeBase.h"

namespace wd {
class Sprite;
}

namespace wd::game {

class LocalizeImage : public LocalizeBase {
public:
    /// The pictures; element 0 is the Japanese one.
    std::vector<const Sprite*> spriteArray;

    void Localize() override;
};

}  // namespace wd::game
