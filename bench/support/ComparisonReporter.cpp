/*
 * Gathers the time of each run as Google Benchmark reports it and prints comparisons after the
 * usual console table. ReportRuns files a time under group, variant and arguments, either as a
 * sample or as a ready median. Finalize turns the samples into medians where none was reported,
 * then has PrintGroup write the ratios and growth for each group. It has to come after the last
 * ReportRuns, an order RunSpecifiedBenchmarks keeps.
 */
#include "bench/support/ComparisonReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace wd::bench {

namespace {

constexpr const char* kBare = "bare";

std::string Pretty(double ns) {
    char text[32];
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
    else if (ns >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f ns", ns);
    return text;
}

// Takes a copy because sorting reorders it, and needs at least one value. {4, 1, 3} gives 3; {4,
// 1, 3, 2} gives 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With --benchmark_report_aggregates_only the repetitions arrive as their median alone.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
        const std::string& name = run.run_name.function_name;
        // Splitting at the last slash lets a group name hold slashes itself: "a/b/bare" is variant
        // "bare" of group "a/b". A name without a slash stays out of the comparisons.
        const auto slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string& args = run.run_name.args;
        const auto rest = args.find('/');
        // "3/960" becomes n 3 and rest "960", as atoll stops at the slash. No arguments give n 0.
        const Args key{rest == std::string::npos ? "" : args.substr(rest + 1),
                       args.empty() ? 0 : std::atoll(args.c_str())};
        // The adjusted time is in the run's own unit, and the multiplier is units per second: 2.5
        // ms is 2.5 * 1e9 / 1e3 = 2.5e6 ns.
        const double ns =
            run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (median) {
            reportedMedians_[name.substr(0, slash)][name.substr(slash + 1)][key] = ns;
        } else {
            samples_[name.substr(0, slash)][name.substr(slash + 1)][key].push_back(ns);
        }
    }
}

void ComparisonReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const auto& [group, variants] : samples_) {
        Variants& medians = reportedMedians_[group];
        // emplace leaves an existing entry alone, which is how a reported median wins over the
        // computed one.
        for (const auto& [variant, byArgs] : variants)
            for (const auto& [args, times] : byArgs) medians[variant].emplace(args, Median(times));
    }
    for (const auto& [group, variants] : reportedMedians_) PrintGroup(group, variants);
    std::fflush(stdout);
}

void ComparisonReporter::PrintGroup(const std::string& group, const Variants& variants) {
    const auto bare = variants.find(kBare);
    std::printf("\n== %s (real time per iteration, median of the repetitions)\n", group.c_str());
    for (const auto& [variant, byArgs] : variants) {
        for (const auto& [args, ns] : byArgs) {
            const std::string label =
                std::to_string(args.n) + (args.rest.empty() ? "" : "/" + args.rest);
            std::printf("  %-14s N=%-10s %12s  %10.1f ns per unit", variant.c_str(), label.c_str(),
                        Pretty(ns).c_str(), args.n > 0 ? ns / static_cast<double>(args.n) : ns);
            if (bare != variants.end() && variant != kBare) {
                // Only a bare run with the same N and the same remaining arguments counts as a
                // match; without one the ratio is left out.
                const auto same = bare->second.find(args);
                if (same != bare->second.end())
                    std::printf("   %.2fx bare (%s)", ns / same->second,
                                Pretty(same->second).c_str());
            }
            std::printf("\n");
        }
    }
    for (const auto& [variant, byArgs] : variants) {
        std::string growth;
        auto previous = byArgs.begin();
        // Args sort by rest before n, so neighbours with equal rest are rising values of N. A
        // variant is only ever stored together with an entry, so stepping past begin is valid.
        for (auto it = std::next(byArgs.begin()); it != byArgs.end(); previous = it++) {
            if (previous->first.n <= 0 || previous->first.rest != it->first.rest) continue;
            // From N 100 to 200 with the time going from 1 ms to 3 ms, the factors are 3 and 2,
            // printed as 1.50.
            const double timeFactor = it->second / previous->second;
            const double nFactor =
                static_cast<double>(it->first.n) / static_cast<double>(previous->first.n);
            char step[64];
            std::snprintf(step, sizeof step, "  %lld->%lld %.2f", previous->first.n, it->first.n,
                          timeFactor / nFactor);
            growth += step;
        }
        if (!growth.empty())
            std::printf("  growth of %s, (time factor)/(N factor), 1.00 = linear:%s\n",
                        variant.c_str(), growth.c_str());
    }
}

int ComparisonReporter::Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is unknown and ends the
    // program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace wd::bench
