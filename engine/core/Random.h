#pragma once
// The one random generator of the game, seedable so that a run can be replayed.
// Integer ranges exclude their upper end; float ranges include both ends. The numbers
// come from our own arithmetic on a 64-bit generator, so every platform draws the same.
#include <cstdint>

namespace wd {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eedULL) { Seed(seed); }
    void Seed(std::uint64_t seed);

    /// An integer in [min, max); min when max <= min.
    int Range(int min, int max);
    /// A float in [min, max] (both ends can come out; with min > max, in [max, min]).
    float Range(float min, float max);
    /// A float in [0, 1], on a grid of 2^24 steps, both ends included.
    float Value();

private:
    std::uint64_t Next();
    std::uint64_t state_ = 0;
};

}  // namespace wd
