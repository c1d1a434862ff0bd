#include "RatioReporter.h"

#include <fmt/format.h>

#include <algorithm>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        figures_.push_back({run.benchmark_name(), run.GetAdjustedCPUTime() * 1e9 /
                                                      benchmark::GetTimeUnitMultiplier(run.time_unit)});
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    const auto base = std::find_if(figures_.begin(), figures_.end(),
                                   [&](const Figure& f) { return f.name == baseline_; });
    if (base == figures_.end() || base->nanoseconds <= 0) return;
    fmt::print("\n{:<40} {:>14} {:>12}\n", "figure", "time", "x empty frame");
    for (const auto& figure : figures_)
        fmt::print("{:<40} {:>11.2f} us {:>12.1f}\n", figure.name, figure.nanoseconds / 1e3,
                   figure.nanoseconds / base->nanoseconds);
}
