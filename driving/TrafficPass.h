#pragma once

#include <span>

#include "engine/core/Ref.h"
#include "engine/vehicle/BusFootprint.h"

namespace driving {

class TrafficCar;

// Going round a bus that stands in a car's lane: once the car has waited
// behind it a while, it takes the other lane at a crawl past the bus and
// back, if the bus leaves that lane free, the stretch is straight and clear
// of junctions, and nobody is in or coming down the other lane. Otherwise
// the car keeps waiting.
class TrafficPass {
public:
    static constexpr float kWaitSeconds = 3;  // standing behind the bus first
    static constexpr float kTaper = 8;        // metres to go over and back
    static constexpr float kPassKmh = 15;
    static constexpr float kPastTheBus = 1;      // metres clear of it before going back
    static constexpr float kOncomingClear = 70;  // metres of the other lane beyond the way round kept empty
    static constexpr float kJunctionMargin = 5;  // from the way round to the next stop line
    // Metres between the bus's outline points looked at: any stretch of the
    // outline lies within half this of one, well inside a car's reach.
    static constexpr float kOutlineSpacing = 2.4f;

    // Sets the car on its way round the bus; false when it must wait.
    static bool Try(TrafficCar& car, const engine::BusFootprint& bus, std::span<const engine::Ref<TrafficCar>> cars,
                    float laneWidth, float sideClearance);
};

}  // namespace driving
