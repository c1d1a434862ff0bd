#pragma once

#include <string>
#include <vector>

#include "parking/BusEnvelope.h"
#include "parking/ParkingLevel.h"

namespace parking {

// How hard a level is for one bus: the least room between its body and a
// hurdle along the route until it touches the finish, how often it must change between forwards and
// reverse, and how far it drives.
struct LevelDifficulty {
    float clearance = 0;  // metres, seen from above
    int directionChanges = 0;
    float routeLength = 0;  // metres driven, not counting rides on platforms

    // One number that rises with difficulty: tight room counts most.
    float Score() const;
    static LevelDifficulty Of(const ParkingLevel& level, const BusEnvelope& bus);
    // A table of every level, one line each, headed by the column names.
    static std::string Table(const std::vector<ParkingLevel>& levels, const BusEnvelope& bus);
};

}  // namespace parking
