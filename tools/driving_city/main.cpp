// Regenerates the driving city and its levels: busline_driving_city [output folder]
#include <fstream>
#include <iostream>
#include <string>

#include "driving/CityGenerator.h"
#include "driving/DrivingLevelGenerator.h"

namespace {

constexpr char kDefaultFolder[] = BUSLINE_SOURCE_DIR "/assets/driving";

// The stream is tested once, after the write, because a failed open also leaves it in a failed
// state.
bool Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) {
        std::cerr << "busline_driving_city: cannot write " << file << '\n';
        return false;
    }
    std::cout << "wrote " << file << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : kDefaultFolder;
    // The levels are built from this city while city.json comes from a separate call, so the
    // generator must give the same city each time.
    const auto city = driving::CityGenerator::Generate();
    // `&&` stops at the first failure: levels.json is not written when city.json could not be.
    const bool written = Write(folder + "/city.json", driving::CityGenerator::GenerateJson()) &&
                         Write(folder + "/levels.json", driving::DrivingLevelGenerator::GenerateJson(city));
    return written ? 0 : 1;
}
