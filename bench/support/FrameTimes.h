#pragma once
// The times of a run's frames, as a player feels them: the typical frame (median), the slow
// ones (95th percentile), the slowest and how many times the median it took, and every frame
// over twice the median (a hitch). Each frame is timed twice: by the wall clock, and by the
// CPU time of the drawing thread, which another process taking the cores does not inflate (a
// frame that decodes a sheet, builds a scene or compiles a shader shows in both). A run paced
// by a display also gives each frame the time it was shown for: one refresh, or more for a
// frame that was late.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace wd::bench {

class FrameTimes {
public:
    /// Starts timing a frame.
    void Begin();
    /// Ends the frame begun last, under a label naming what the run was doing then.
    void End(const std::string& label);
    /// How long the frame ended last was shown, in a run paced by a display.
    void ShownFor(double intervalMs);

    struct Summary {
        double median = 0, p95 = 0, max = 0;
        int slowest = -1;  ///< the index of the slowest frame
        int over2x = 0;    ///< frames over twice the median
        /// Frames over the median: when paced, those shown for more than one refresh.
        int overMedian = 0;
    };
    /// Of every frame from `from` on.
    Summary Wall(std::size_t from) const;
    Summary Cpu(std::size_t from) const;
    Summary Shown(std::size_t from) const;

    /// The summaries as the benchmark's counters ("median_ms", "p95_ms", "max_ms",
    /// "max_over_median", "over_2x", the same with "cpu_" before them, and "first_ms"); in a
    /// paced run also "shown_median_ms", "shown_max_ms", "shown_over_2x" and "shown_late", the
    /// frames shown for longer than the median.
    void Report(benchmark::State& state, std::size_t from) const;
    /// The `count` slowest frames from `from` on, by wall clock, one a line on stderr: index,
    /// label, wall and CPU time (and the time shown, if paced); what a run spends its hitches on.
    void PrintSlowest(std::size_t from, int count) const;

    /// Every frame, one a line (index, label or "-", wall, CPU and shown milliseconds, the last
    /// 0 in a run not paced): a trace to plot.
    /// False when the file cannot be written.
    bool WriteTrace(const std::string& path) const;

private:
    struct Frame {
        double wallMs, cpuMs;
        std::string label;
        double shownMs = 0;
    };
    static Summary Summarise(const std::vector<double>& times, std::size_t from);
    Summary SummariseEach(double Frame::*time, std::size_t from) const;
    bool paced_ = false;

    std::vector<Frame> frames_;
    double wallStart_ = 0, cpuStart_ = 0;
};

}  // namespace wd::bench
