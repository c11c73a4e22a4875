#pragma once
// The console table of Google Benchmark, followed by the comparisons the goals ask for.
// Benchmarks are named "<group>/<variant>" with one argument N (a count of creatures or
// sprites). For each group that has a "bare" variant, every other variant's time at each N
// is shown beside the bare one's with the ratio; for a group run at several N, the growth of
// each variant from one N to the next is shown as (time factor) / (N factor): 1.00 is linear.
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace wd::bench {

class ComparisonReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// Runs the registered benchmarks with this reporter; returns the exit code.
    static int Main(int argc, char** argv);

private:
    // Nanoseconds of real time per iteration, by group, variant and N.
    std::map<std::string, std::map<std::string, std::map<long long, double>>> times_;
    void PrintGroup(const std::string& group, const std::map<std::string, std::map<long long, double>>& variants);
};

}  // namespace wd::bench
