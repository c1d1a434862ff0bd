#pragma once

#include <string>

#include "driving/CityMap.h"

namespace driving {

// Makes the driving city: a square grid of junctions 140 m apart joined by
// two-lane roads (several kilometres of them), every junction with stop
// lines and zebra crossings on its arms and either traffic lights or stop
// signs, a bus stop with a shelter in a bay beside every lane, speed-limit stretches,
// road-coin spots for free drive, and blocks of buildings or parks. The same
// call always gives the same city, so assets/driving/city.json can be
// checked against it.
class CityGenerator {
public:
    static constexpr int kGridSize = 5;
    static constexpr float kSpacing = 140;
    static constexpr float kLaneWidth = 4;
    static constexpr float kPavementWidth = 5;
    static constexpr float kKerbHeight = 0.15f;
    static constexpr float kCornerRadius = 13;
    // Lane-centre radii of the turns at a junction, metres.
    static constexpr float kRightTurnRadius = kCornerRadius + kLaneWidth / 2;
    static constexpr float kLeftTurnRadius = 17;
    // From a junction's centre along an arm.
    static constexpr float kCrossingNear = 18.5f;
    static constexpr float kCrossingFar = 21.5f;
    static constexpr float kStopLineDistance = 23;
    // Every stop stands in a bay cut into the pavement beside its lane, so a
    // bus at a stop leaves the lane free: this deep, this long each way from
    // the stop, and its middle this far right of the lane centre.
    static constexpr float kBayDepth = 3;
    static constexpr float kBayHalfLength = 22;
    static constexpr float kBayShift = kLaneWidth / 2 + kBayDepth / 2;
    // Metres of lane before and after a stop over which a route goes into
    // the bay and back out.
    static constexpr float kBayRamp = kBayHalfLength;

    static CityMap Generate();
    static std::string GenerateJson();
};

}  // namespace driving
