// Regenerates the parking levels: busline_parking_levels [output file]
#include <fstream>
#include <iostream>

#include "parking/ParkingLevelGenerator.h"

namespace {

constexpr char kDefaultOutput[] = BUSLINE_SOURCE_DIR "/assets/parking/levels.json";

}  // namespace

int main(int argc, char** argv) {
    const char* output = argc > 1 ? argv[1] : kDefaultOutput;
    std::ofstream out(output, std::ios::binary);
    out << parking::ParkingLevelGenerator::GenerateJson();
    if (!out) {
        std::cerr << "busline_parking_levels: cannot write " << output << '\n';
        return 1;
    }
    std::cout << "wrote " << output << '\n';
    return 0;
}
