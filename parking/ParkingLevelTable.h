#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "parking/ParkingLevel.h"

namespace parking {

// Reads assets/parking/levels.json. A missing or malformed file gives an
// empty list and a reason, never a crash.
class ParkingLevelTable {
public:
    static std::vector<ParkingLevel> Load(const std::filesystem::path& file, std::string& error);
    // The default file, parsed once per run and shared (engine::KeptFile).
    static std::shared_ptr<const std::vector<ParkingLevel>> Kept(std::string& error);
    // assets/parking/levels.json in the game data (engine::DataRoot).
    static std::filesystem::path DefaultFile();
};

}  // namespace parking
