/*
 * Gathers samples while the console table prints, then boils them down to medians once all runs
 * are over. ReportRuns adds one sample per iteration run to its figure, and Finalize reads the
 * same list for the table file, the ratios and the GL frames. Times are kept in nanoseconds and
 * converted only for printing.
 */
#include "RatioReporter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// Sorts its own copy, so the caller's samples keep their run order. The list must hold at least
// one value: {4, 1, 3} gives 3 and {4, 1, 3, 2} gives 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// llvmpipe spreads a GL frame over every core it is given: its wall time
// against the single-threaded empty frame says nothing, its CPU time does.
bool IsGlFrame(const RatioReporter::Figure& figure) { return figure.name.starts_with("GlFrame"); }

}  // namespace

RatioReporter::Figure& RatioReporter::FigureNamed(const std::string& name) {
    const auto found = std::find_if(figures_.begin(), figures_.end(), [&](const Figure& f) { return f.name == name; });
    if (found != figures_.end()) return *found;
    // The reference points into the vector, so it holds only until another new figure is added.
    return figures_.emplace_back(Figure{name, {}, {}});
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        // The aggregate rows of a repeated benchmark would otherwise count as samples of their
        // own.
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        // Adjusted times come in the run's own unit: for milliseconds the multiplier is 1e3, so
        // each is scaled by 1e6.
        const double toNanoseconds = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // Repetitions and the clock used are not part of what a figure is.
        benchmark::BenchmarkName name = run.run_name;
        // "EmptyFrame/repeats:5/real_time" becomes "EmptyFrame", the form the baseline is looked
        // up by.
        name.repetitions.clear();
        name.time_type.clear();
        Figure& figure = FigureNamed(name.str());
        figure.wallNanoseconds.push_back(run.GetAdjustedRealTime() * toNanoseconds);
        figure.cpuNanoseconds.push_back(run.GetAdjustedCPUTime() * toNanoseconds);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (const char* path = std::getenv("BUSLINE_BENCH_TABLE")) WriteTable(path);
    PrintRatios();
    if (std::none_of(figures_.begin(), figures_.end(), IsGlFrame)) return;
    fmt::print("\n{:<52} {:>10} {:>10}\n", "GL frame (median of runs)", "cpu ms", "wall ms");
    for (const auto& figure : figures_)
        if (IsGlFrame(figure))
            fmt::print("{:<52} {:>10.2f} {:>10.2f}\n", figure.name, Median(figure.cpuNanoseconds) / 1e6,
                       Median(figure.wallNanoseconds) / 1e6);
}

void RatioReporter::PrintRatios() const {
    const auto base = std::find_if(figures_.begin(), figures_.end(),
                                   [&](const Figure& f) { return f.name == baseline_; });
    // A run whose filter leaves the baseline out has nothing to divide by, so it prints no ratios.
    if (base == figures_.end()) return;
    const double baseWall = Median(base->wallNanoseconds);
    if (baseWall <= 0) return;
    fmt::print("\n{:<44} {:>12} {:>12} {:>10}\n", "figure (median of runs)", "wall us", "cpu us", "x empty");
    for (const auto& figure : figures_) {
        if (IsGlFrame(figure)) continue;
        const double wall = Median(figure.wallNanoseconds);
        fmt::print("{:<44} {:>12.2f} {:>12.2f} {:>10.1f}\n", figure.name, wall / 1e3,
                   Median(figure.cpuNanoseconds) / 1e3, wall / baseWall);
    }
}

void RatioReporter::WriteTable(const char* path) const {
    std::ofstream out(path);
    for (const auto& figure : figures_)
        out << figure.name << '\t' << Median(figure.wallNanoseconds) << '\t' << Median(figure.cpuNanoseconds) << '\n';
}
