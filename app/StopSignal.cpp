#include "app/StopSignal.h"

#include <csignal>

namespace wd::app {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void RememberSignal(int signal) { received = signal; }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = RememberSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The terminal the game was started from, closed.
    sigaction(SIGHUP, &action, nullptr);
}

int StopSignalReceived() { return received; }

}  // namespace wd::app
