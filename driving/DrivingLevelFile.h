#pragma once

#include <filesystem>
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
    static std::vector<DrivingLevel> Load(const std::filesystem::path& file, std::string& error, int cityStops = kAnyStops);
    static std::filesystem::path DefaultFile();
};

}  // namespace driving
