#pragma once
// The fuzz targets' assertion: a broken promise of a reader is a finding, so it aborts the run
// (libFuzzer then keeps the input) with a line saying which promise broke.
#include <cstdio>
#include <cstdlib>

namespace wd::fuzz {

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace wd::fuzz
