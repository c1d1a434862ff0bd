#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "parking/ParkingLevel.h"

namespace parking {

// The box a level must leave room for: the largest bus plus its safety
// margin, and the widest turn any bus needs (metres).
struct BusEnvelope {
    float length = 0;
    float width = 0;
    float height = 0;
    float minTurnRadius = 0;
};

// One pose of the bus between two route points; `segment` is the index of
// the route point it starts from.
struct SweepSample {
    RoutePoint pose;
    std::size_t segment = 0;
};

// Proves a level can be finished: the envelope swept along the route misses
// every hurdle, wall and standing blocker, turns no tighter than a bus can,
// never slides sideways or flies, rides platforms only where their triggers
// move them, and ends in the finish bay. Heights follow the lot: y up, ground 0.
class RouteProof {
public:
    // The route cut into steps no longer than a quarter metre or two degrees.
    static std::vector<SweepSample> Sweep(const std::vector<RoutePoint>& route);
    // Whether the bus at `pose` touches `box`; a box wholly under the bus's
    // floor or over its roof is missed.
    static bool Touches(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box);
    // Whether the bus's outline at `pose` overlaps `box` seen from above.
    static bool OverlapsFromAbove(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box);
    // Height of the top of `box` (tilted by `pitch`) above the point (x, z), if over it.
    static std::optional<float> SurfaceAt(const LevelBox& box, float pitch, float x, float z);
    // The box moved to a platform's end pose.
    static LevelBox EndPose(const LevelPlatform& platform);
    // Empty when the level is proven; otherwise the first thing wrong with it.
    static std::string Check(const ParkingLevel& level, const BusEnvelope& bus);
    // Whether the route's last step moves the bus backwards.
    static bool EndsReversing(const std::vector<RoutePoint>& route);
};

}  // namespace parking
