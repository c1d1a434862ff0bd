#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "driving/DrivingLevel.h"

namespace driving {

// assets/driving/levels.json: one level per line, lengths to the
// centimetre. A missing or malformed file, or one entry outside its rules,
// loads as no levels and a reason naming the level and the rule.
class DrivingLevelFile {
public:
    // More stops than any city has: for reading a file without its city.
    static constexpr int kAnyStops = 1000;

    static std::string ToJson(const std::vector<DrivingLevel>& levels);
    // Each stopping point must name one of the city's `cityStops` stops.
    static std::vector<DrivingLevel> Load(const std::filesystem::path& file, std::string& error,
                                          int cityStops = kAnyStops);
    // The default file, parsed once per run and shared (engine::KeptFile),
    // checked against the stops of the run's city.
    static std::shared_ptr<const std::vector<DrivingLevel>> Kept(std::string& error, int cityStops = kAnyStops);
    static std::filesystem::path DefaultFile();
};

}  // namespace driving
