#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Prints the usual console table, then every figure again with its wall and
// CPU time and its wall time as a multiple of the empty frame measured in the
// same run, so figures compare across machines; the GL frames apart, as CPU
// milliseconds a frame. A figure run several times
// (the empty frame is) counts by its median. With BUSLINE_BENCH_TABLE set,
// the figures are also written there, one "name<TAB>wall ns<TAB>cpu ns" a
// line, for scripts/bench --compare.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline) : baseline_(std::move(baseline)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    struct Figure {
        std::string name;
        std::vector<double> wallNanoseconds;
        std::vector<double> cpuNanoseconds;
    };

private:
    Figure& FigureNamed(const std::string& name);
    void PrintRatios() const;
    void WriteTable(const char* path) const;

    std::string baseline_;
    std::vector<Figure> figures_;
};
