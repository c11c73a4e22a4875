#pragma once
// A second launch on the save of a game already open (the launcher clicked again, or twice)
// asks that game to come forward instead of leaving the player with nothing to see: a signal
// (SIGUSR1) to the process the save's lock names, which its window answers by coming back
// from the task bar and to the front.
#include <sys/types.h>

namespace wd::app {

/// Installs the handler, in every run, so that the request never ends a game (SIGUSR1's
/// default would) and only a window acts on it.
void InstallComeForwardSignal();
/// Whether a request came since the last call, which forgets it.
bool TakeComeForwardRequest();
/// Asks the game in process `pid` to come forward; false when no such process could be asked.
bool AskToComeForward(pid_t pid);

}  // namespace wd::app
