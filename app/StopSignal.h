#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to stop: the frame loops notice between frames and end
// the run the ordinary way, so the store is closed and every write that returned stays saved.
namespace wd::app {

/// Installs the handlers (once per process; later calls do nothing more).
void InstallStopSignals();
/// The signal that asked to stop, or 0 while none did.
int StopSignalReceived();
/// The exit code of a run ended by that signal: 128 + its number, as shells report it.
inline int ExitCodeForSignal(int signal) { return 128 + signal; }

}  // namespace wd::app
