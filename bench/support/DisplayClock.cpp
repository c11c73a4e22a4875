/*
 * Paces a loop like a display, sleeping until the next beat of a fixed refresh interval and
 * returning the time between beats.
 */
#include "bench/support/DisplayClock.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace wd::bench {

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepUntilMs(double ms) {
    timespec at{};
    at.tv_sec = static_cast<time_t>(ms / 1e3);
    at.tv_nsec = static_cast<long>((ms - static_cast<double>(at.tv_sec) * 1e3) * 1e6);
    // The deadline is absolute, so sleeping again after a signal does not lengthen the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
}

}  // namespace

DisplayClock::DisplayClock(double refreshesPerSecond) : refreshMs_(1e3 / refreshesPerSecond) {}

double DisplayClock::WaitForRefresh() {
    const double now = NowMs();
    if (lastShownMs_ < 0) {
        lastShownMs_ = now;
        return refreshMs_;
    }
    // Refreshes keep their own beat: a late frame waits for the next one after it is done.
    const double refreshes = std::max(1.0, std::ceil((now - lastShownMs_) / refreshMs_));
    // With 16 ms refreshes, the last at 100 and now 120, 1.25 rounds up to 2: shown at 132,
    // returning 32.
    const double shown = lastShownMs_ + refreshes * refreshMs_;
    SleepUntilMs(shown);
    lastShownMs_ = shown;
    return refreshes * refreshMs_;
}

}  // namespace wd::bench
