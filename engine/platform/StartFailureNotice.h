#pragma once
// Why the game did not start, told where a player who started it from the desktop's launcher
// sees it: such a start has no terminal, so a line on stderr alone leaves them looking at
// nothing (a second game on an open save, a save folder that cannot be written).
#include <string>

namespace wd {

class StartFailureNotice {
public:
    /// Shows `why` in a message box and waits until it is closed. Where no box can be shown
    /// (no display), returns at once.
    static void Show(const std::string& why);
};

}  // namespace wd
