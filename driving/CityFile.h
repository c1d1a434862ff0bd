#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "driving/CityMap.h"

namespace driving {

// assets/driving/city.json: written one feature per line, lengths to the
// centimetre and angles to a hundredth of a degree, so the file is stable
// and diffs feature by feature. A missing or malformed file loads as
// nothing and a reason, never a crash.
class CityFile {
public:
    static std::string ToJson(const CityMap& city);
    static std::optional<CityMap> Load(const std::filesystem::path& file, std::string& error);
    // The default file, parsed once per run and shared (engine::KeptFile).
    static std::shared_ptr<const std::optional<CityMap>> Kept(std::string& error);
    static std::filesystem::path DefaultFile();
};

}  // namespace driving
