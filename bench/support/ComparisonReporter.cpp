#include "bench/support/ComparisonReporter.h"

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

}  // namespace

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        const std::string& name = run.run_name.function_name;
        const auto slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        const long long n = run.run_name.args.empty() ? 0 : std::atoll(run.run_name.args.c_str());
        const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        times_[name.substr(0, slash)][name.substr(slash + 1)][n] = ns;
    }
}

void ComparisonReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const auto& [group, variants] : times_) PrintGroup(group, variants);
    std::fflush(stdout);
}

void ComparisonReporter::PrintGroup(const std::string& group,
                                    const std::map<std::string, std::map<long long, double>>& variants) {
    const auto bare = variants.find(kBare);
    std::printf("\n== %s (real time per iteration)\n", group.c_str());
    for (const auto& [variant, byN] : variants) {
        for (const auto& [n, ns] : byN) {
            std::printf("  %-14s N=%-6lld %12s  %10.1f ns per unit", variant.c_str(), n, Pretty(ns).c_str(),
                        n > 0 ? ns / static_cast<double>(n) : ns);
            if (bare != variants.end() && variant != kBare) {
                const auto same = bare->second.find(n);
                if (same != bare->second.end())
                    std::printf("   %.2fx bare (%s)", ns / same->second, Pretty(same->second).c_str());
            }
            std::printf("\n");
        }
    }
    for (const auto& [variant, byN] : variants) {
        if (byN.size() < 2) continue;
        std::printf("  growth of %s, (time factor)/(N factor), 1.00 = linear:", variant.c_str());
        auto previous = byN.begin();
        for (auto it = std::next(byN.begin()); it != byN.end(); previous = it++) {
            if (previous->first <= 0) continue;
            const double timeFactor = it->second / previous->second;
            const double nFactor = static_cast<double>(it->first) / static_cast<double>(previous->first);
            std::printf("  %lld->%lld %.2f", previous->first, it->first, timeFactor / nFactor);
        }
        std::printf("\n");
    }
}

int ComparisonReporter::Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace wd::bench
