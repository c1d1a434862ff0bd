#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/vehicle/BusSpec.h"

namespace engine {

// The garage's buses, in garage order (index 0 is the free starter bus).
class BusTable {
public:
    // Empty with `error` set when the file is missing or malformed.
    static std::vector<BusSpec> Load(const std::filesystem::path& file, std::string& error);
    // The default file, parsed once per run and shared (engine::KeptFile).
    static std::shared_ptr<const std::vector<BusSpec>> Kept(std::string& error);
    // assets/buses.json in the game data (DataRoot).
    static std::filesystem::path DefaultFile();
};

}  // namespace engine
