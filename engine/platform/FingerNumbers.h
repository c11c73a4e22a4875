#pragma once
// Gives each finger on the screen a small number, the lowest free one, as phones number
// them: the platform's own finger ids (SDL's, the browser's) can be any value.
#include <cstdint>
#include <map>

namespace wd {

class FingerNumbers {
public:
    /// The finger's number; a finger seen for the first time takes the lowest free one.
    int Take(std::int64_t platformId);
    /// The finger's number, or -1 for a finger not down.
    int Find(std::int64_t platformId) const;
    /// Frees the finger's number for the next finger down.
    void Release(std::int64_t platformId) { numbers_.erase(platformId); }

private:
    std::map<std::int64_t, int> numbers_;
};

}  // namespace wd
