#include "app/ComeForward.h"

#include <csignal>

namespace wd::app {

namespace {

volatile std::sig_atomic_t asked = 0;

extern "C" void RememberComeForward(int) { asked = 1; }

}  // namespace

void InstallComeForwardSignal() {
    struct sigaction action {};
    action.sa_handler = RememberComeForward;
    sigemptyset(&action.sa_mask);
    // The request is no reason for a blocking call anywhere (sound, files) to fail.
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
}

bool TakeComeForwardRequest() {
    if (!asked) return false;
    asked = 0;
    return true;
}

bool AskToComeForward(pid_t pid) { return pid > 0 && ::kill(pid, SIGUSR1) == 0; }

}  // namespace wd::app
