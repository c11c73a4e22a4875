#include "app/ComeForward.h"

#include <csignal>
#include <fstream>
#include <string>

namespace wd::app {

namespace {

volatile std::sig_atomic_t asked = 0;

extern "C" void RememberComeForward(int) { asked = 1; }

/// The name the kernel knows the process by ("self" for this one); empty when it has none.
std::string ProgramName(const std::string& process) {
    std::ifstream comm("/proc/" + process + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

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

bool AskToComeForward(pid_t pid) {
    // The lock names the game that holds it, but for a moment after a new game takes it the
    // file may still name the one before, whose number another program may have by now:
    // SIGUSR1 would end that program. Only a process of this game's own name is asked.
    const std::string own = ProgramName("self");
    if (pid <= 0 || own.empty() || ProgramName(std::to_string(pid)) != own) return false;
    return ::kill(pid, SIGUSR1) == 0;
}

}  // namespace wd::app
