#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Reads and writes assets/puzzle/lots.json. A missing or malformed file gives
// an empty list and a reason, never a crash.
class PuzzleLotTable {
public:
    static std::vector<PuzzleLot> Load(const std::filesystem::path& file, std::string& error);
    static std::string ToJson(const std::vector<PuzzleLot>& lots);
    static std::filesystem::path DefaultFile();
    // The published table of fewest moves beside it.
    static std::filesystem::path MovesFile();
};

}  // namespace puzzle
