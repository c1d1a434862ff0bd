#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "driving/DrivingLevel.h"

namespace driving {

// assets/driving/levels.json: one level per line, lengths to the
// centimetre. A missing or malformed file loads as no levels and a reason.
class DrivingLevelFile {
public:
    static std::string ToJson(const std::vector<DrivingLevel>& levels);
    static std::vector<DrivingLevel> Load(const std::filesystem::path& file, std::string& error);
    // The default file, parsed once per run and shared (engine::KeptFile).
    static std::shared_ptr<const std::vector<DrivingLevel>> Kept(std::string& error);
    static std::filesystem::path DefaultFile();
};

}  // namespace driving
