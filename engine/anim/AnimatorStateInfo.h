#pragma once
// What an animator reports about the state it plays.
#include <string>

namespace wd {

struct AnimatorStateInfo {
    /// The state's name; empty before the animator has entered any state.
    std::string name;
    /// Progress: 0 on entry, 1 when the clip has played once; it keeps growing while the
    /// state runs (for a looping state the integer part counts the passes). Animator and
    /// state speed both drive it.
    float normalizedTime = 0;
    /// The clip's length in seconds; a state without a clip counts as 1 second long.
    float length = 1;
    bool loop = false;
};

}  // namespace wd
