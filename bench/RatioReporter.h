#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Prints the usual console table, then every figure again as a multiple of the
// empty frame measured in the same run, so figures compare across machines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string baseline) : baseline_(std::move(baseline)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        std::string name;
        double nanoseconds;
    };
    std::string baseline_;
    std::vector<Figure> figures_;
};
