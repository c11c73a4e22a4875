#pragma once
// The console table of Google Benchmark, followed by the comparisons the goals ask for.
// Benchmarks are named "<group>/<variant>" with arguments whose first is N (a count of
// creatures or sprites). Each time is the median of the repetitions
// (--benchmark_repetitions), a single run's time without them. For each group that has a
// "bare" variant, every other variant's time at each N is shown beside the bare one's with
// the ratio; for a group run at several N (the other arguments equal), the growth of each
// variant from one N to the next is shown as (time factor) / (N factor): 1.00 is linear.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace wd::bench {

class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// Runs the registered benchmarks with this reporter; returns the exit code.
    static int Main(int argc, char** argv);

private:
    /// A benchmark's arguments: N first, then the rest as written ("3/960").
    struct Args {
        std::string rest;
        long long n = 0;
        bool operator<(const Args& o) const { return rest != o.rest ? rest < o.rest : n < o.n; }
    };
    using Variants = std::map<std::string, std::map<Args, double>>;
    // Nanoseconds of real time per iteration, every repetition, by group, variant and arguments.
    std::map<std::string, std::map<std::string, std::map<Args, std::vector<double>>>> samples_;
    /// The medians Google Benchmark computed of the repetitions, which win over our own.
    std::map<std::string, Variants> reportedMedians_;
    void PrintGroup(const std::string& group, const Variants& variants);
};

}  // namespace wd::bench
