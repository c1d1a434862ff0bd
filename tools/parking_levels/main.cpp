// Regenerates the parking levels and proves each one for the garage's
// shortest and longest bus:
//   busline_parking_levels [--table TABLE_FILE] [output file]
// --table also writes each level's difficulty (clearance, direction changes,
// route length) for the longest bus; the shipped table is docs/parking-difficulty.tsv.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/vehicle/BusTable.h"
#include "parking/LevelDifficulty.h"
#include "parking/ParkingLevelGenerator.h"
#include "parking/ParkingLevelTable.h"
#include "parking/RouteProof.h"

namespace {

constexpr char kDefaultOutput[] = BUSLINE_SOURCE_DIR "/assets/parking/levels.json";
constexpr float kProofMargin = 0.2f;

bool Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (out) return true;
    std::cerr << "busline_parking_levels: cannot write " << file << '\n';
    return false;
}

// Prints what is wrong with any level; true when every level is proven.
bool Prove(const std::vector<parking::ParkingLevel>& levels, const std::vector<engine::BusSpec>& buses) {
    bool proven = true;
    for (const engine::BusSpec& model : buses) {
        const parking::BusEnvelope bus = parking::BusEnvelope::Of(model, kProofMargin);
        for (const parking::ParkingLevel& level : levels) {
            const std::string problem = parking::RouteProof::Check(level, bus);
            if (problem.empty()) continue;
            std::cerr << model.name << ", " << level.name << ": " << problem << '\n';
            proven = false;
        }
    }
    return proven;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output = kDefaultOutput;
    std::string table;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--table" && i + 1 < argc)
            table = argv[++i];
        else
            output = arg;
    }
    std::string error;
    auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    if (buses.empty()) {
        std::cerr << "busline_parking_levels: " << error << '\n';
        return 1;
    }
    const auto [shortest, longest] = std::ranges::minmax_element(
        buses, [](const engine::BusSpec& a, const engine::BusSpec& b) { return a.length < b.length; });
    const std::vector<engine::BusSpec> proofBuses{*shortest, *longest};
    if (!Write(output, parking::ParkingLevelGenerator::GenerateJson())) return 1;
    std::cout << "wrote " << output << '\n';
    // Proven and measured as written, rounded to the centimetre.
    const auto levels = parking::ParkingLevelTable::Load(output, error);
    if (levels.empty()) {
        std::cerr << "busline_parking_levels: " << error << '\n';
        return 1;
    }
    if (!table.empty()) {
        if (!Write(table, parking::LevelDifficulty::Table(levels, parking::ParkingLevelGenerator::LaidOutFor())))
            return 1;
        std::cout << "wrote " << table << '\n';
    }
    return Prove(levels, proofBuses) ? 0 : 1;
}
