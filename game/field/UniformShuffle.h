#pragma once
// The one shuffle of the play field (the spawner's pools, the restore grid): Fisher-Yates on
// the game's one generator, so every order is equally likely and a seed replays a run.
#include <utility>

#include "engine/core/Random.h"

namespace wd::game {

template <class Sequence>
void UniformShuffle(Sequence& items, Random& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[static_cast<size_t>(i)],
                  items[static_cast<size_t>(random.Range(0, i + 1))]);
}

}  // namespace wd::game
