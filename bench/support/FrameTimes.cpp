/*
 * Keeps a list of timed frames and boils it down to statistics. Begin stamps two clocks, End
 * appends a frame with the time since, and ShownFor amends that last frame, so they are called in
 * this order. Wall, Cpu and Shown each pull one field out of the list and share Summarise. Report
 * and PrintSlowest can leave out the first `from` frames, while WriteTrace writes them all.
 */
#include "bench/support/FrameTimes.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace wd::bench {

namespace {

double Ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void FrameTimes::Begin() {
    // The CPU clock is that of the calling thread, so Begin and End must run on the same thread.
    wallStart_ = Ms(CLOCK_MONOTONIC);
    cpuStart_ = Ms(CLOCK_THREAD_CPUTIME_ID);
}

void FrameTimes::End(const std::string& label) {
    frames_.push_back(
        {Ms(CLOCK_MONOTONIC) - wallStart_, Ms(CLOCK_THREAD_CPUTIME_ID) - cpuStart_, label});
}

void FrameTimes::ShownFor(double intervalMs) {
    // Stays set from here on, and Report and PrintSlowest then add the shown times.
    paced_ = true;
    if (!frames_.empty()) frames_.back().shownMs = intervalMs;
}

FrameTimes::Summary FrameTimes::Summarise(const std::vector<double>& times, std::size_t from) {
    Summary summary;
    // With no frames left the defaults stand: zeros, and -1 as the slowest index.
    if (times.size() <= from) return summary;
    // Only a copy is sorted, as the search for the slowest frame needs the original order.
    std::vector<double> sorted(times.begin() + static_cast<std::ptrdiff_t>(from), times.end());
    std::sort(sorted.begin(), sorted.end());
    // For an even count this is the upper of the middle two: 10, 11, 12, 40 gives index 2, so 12.
    summary.median = sorted[sorted.size() / 2];
    // Rounds down and stays in range: 100 times give index 95, and 10 give index 9, the largest.
    summary.p95 = sorted[sorted.size() * 95 / 100];
    summary.max = sorted.back();
    const auto slowest =
        std::max_element(times.begin() + static_cast<std::ptrdiff_t>(from), times.end());
    // Counted from the run's first frame, not from `from`; of equal times the earliest wins.
    summary.slowest = static_cast<int>(slowest - times.begin());
    summary.over2x = static_cast<int>(std::count_if(
        sorted.begin(), sorted.end(), [&](double ms) { return ms > 2 * summary.median; }));
    // A hair over, so that a paced run's frames shown for exactly the median refresh do not count.
    summary.overMedian = static_cast<int>(std::count_if(
        sorted.begin(), sorted.end(), [&](double ms) { return ms > summary.median * 1.01; }));
    return summary;
}

FrameTimes::Summary FrameTimes::SummariseEach(double Frame::*time, std::size_t from) const {
    std::vector<double> times;
    times.reserve(frames_.size());
    // Copies the skipped frames too, so that Summarise's index is still an index into frames_.
    for (const Frame& f : frames_) times.push_back(f.*time);
    return Summarise(times, from);
}

FrameTimes::Summary FrameTimes::Wall(std::size_t from) const {
    return SummariseEach(&Frame::wallMs, from);
}

FrameTimes::Summary FrameTimes::Cpu(std::size_t from) const {
    return SummariseEach(&Frame::cpuMs, from);
}

FrameTimes::Summary FrameTimes::Shown(std::size_t from) const {
    return SummariseEach(&Frame::shownMs, from);
}

void FrameTimes::Report(benchmark::State& state, std::size_t from) const {
    const auto put = [&state](const std::string& prefix, const Summary& s) {
        state.counters[prefix + "median_ms"] = s.median;
        state.counters[prefix + "p95_ms"] = s.p95;
        state.counters[prefix + "max_ms"] = s.max;
        state.counters[prefix + "max_over_median"] = s.median > 0 ? s.max / s.median : 0;
        state.counters[prefix + "over_2x"] = s.over2x;
    };
    put("", Wall(from));
    put("cpu_", Cpu(from));
    if (paced_) {
        const Summary shown = Shown(from);
        state.counters["shown_median_ms"] = shown.median;
        state.counters["shown_max_ms"] = shown.max;
        state.counters["shown_over_2x"] = shown.over2x;
        state.counters["shown_late"] = shown.overMedian;
    }
    // The run's very first frame, even when `from` leaves it out of the summaries.
    if (!frames_.empty()) state.counters["first_ms"] = frames_.front().wallMs;
}

void FrameTimes::PrintSlowest(std::size_t from, int count) const {
    // Compared before subtracting because the sizes are unsigned: 3 frames less 5 would wrap to a
    // huge count.
    std::vector<std::size_t> order(frames_.size() > from ? frames_.size() - from : 0);
    std::iota(order.begin(), order.end(), from);
    // A negative count becomes 0 before the cast, which would otherwise make it enormous.
    const std::size_t shown = std::min(order.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::partial_sort(
        order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
        [this](std::size_t a, std::size_t b) { return frames_[a].wallMs > frames_[b].wallMs; });
    for (std::size_t i = 0; i < shown; ++i) {
        const Frame& f = frames_[order[i]];
        std::fprintf(stderr, "  frame %6zu  %-10s %8.2f ms (cpu %.2f ms", order[i], f.label.c_str(),
                     f.wallMs, f.cpuMs);
        if (paced_) std::fprintf(stderr, ", shown %.1f ms", f.shownMs);
        std::fprintf(stderr, ")\n");
    }
}

bool FrameTimes::WriteTrace(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    for (std::size_t i = 0; i < frames_.size(); ++i)
        std::fprintf(file, "%zu %s %.3f %.3f %.3f\n", i,
                     frames_[i].label.empty() ? "-" : frames_[i].label.c_str(), frames_[i].wallMs,
                     frames_[i].cpuMs, frames_[i].shownMs);
    // Closing writes out what is still buffered, so a write can fail as late as this.
    return std::fclose(file) == 0;
}

}  // namespace wd::bench
