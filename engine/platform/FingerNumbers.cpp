/*
 * Maps platform finger ids to small numbers; a number stays the same until its finger is released.
 */
#include "engine/platform/FingerNumbers.h"

#include <set>

namespace wd {

int FingerNumbers::Take(std::int64_t platformId) {
    if (int known = Find(platformId); known >= 0) return known;
    std::set<int> taken;
    for (const auto& [id, number] : numbers_) taken.insert(number);
    // With 0 and 2 taken, the search stops at 1.
    int number = 0;
    while (taken.count(number)) ++number;
    numbers_[platformId] = number;
    return number;
}

int FingerNumbers::Find(std::int64_t platformId) const {
    auto it = numbers_.find(platformId);
    return it == numbers_.end() ? -1 : it->second;
}

}  // namespace wd
