#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Reads and writes assets/puzzle/lots.json. A missing or malformed file gives
// an empty list and a reason, never a crash.
class PuzzleLotTable {
public:
    static std::vector<PuzzleLot> Load(const std::filesystem::path& file, std::string& error);
    // The default file, parsed once per run and shared (engine::KeptFile).
    static std::shared_ptr<const std::vector<PuzzleLot>> Kept(std::string& error);
    static std::string ToJson(const std::vector<PuzzleLot>& lots);
    static std::filesystem::path DefaultFile();
};

}  // namespace puzzle
