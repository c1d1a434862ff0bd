#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "parking/ParkingLevel.h"

namespace parking {

// Reads assets/parking/levels.json. A missing or malformed file gives an
// empty list and a reason, never a crash.
class ParkingLevelTable {
public:
    static std::vector<ParkingLevel> Load(const std::filesystem::path& file, std::string& error);
    // assets/parking/levels.json in the game data (engine::DataRoot).
    static std::filesystem::path DefaultFile();
};

}  // namespace parking
