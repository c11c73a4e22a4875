#pragma once
// A named parameter of an animator controller, with the value every animator starts from.
// Each animator keeps its own values; transitions test them.
#include <string>

namespace wd {

struct AnimatorParameter {
    /// A trigger is a flag that stays set until a transition that tests it is taken (or it
    /// is reset by code or by a state that clears it on entry).
    enum class Kind { Bool, Integer, Trigger, Max };

    std::string name;
    Kind kind = Kind::Bool;
    /// Bools and triggers: 0 or 1.
    int defaultValue = 0;

    static const char* KindName(Kind kind);
};

}  // namespace wd
