#pragma once

#include <string>
#include <vector>

#include "driving/CityMap.h"
#include "driving/DrivingLevel.h"

namespace driving {

// Makes the 20 driving levels on the city: each a chain of stops and gates
// along the lanes, from a first stop where passengers board to a last one
// that ends the trip. Later levels have more stops, longer legs between
// them (so more junctions, lights and speed stretches on the way) and pay
// more. The same city always gives the same levels.
class DrivingLevelGenerator {
public:
    static constexpr int kLevelCount = 20;

    static std::vector<DrivingLevel> Generate(const CityMap& city);
    static std::string GenerateJson(const CityMap& city);
    static int Reward(int index, int stops);
};

}  // namespace driving
