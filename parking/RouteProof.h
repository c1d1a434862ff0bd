#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "parking/BusEnvelope.h"
#include "parking/ParkingLevel.h"

namespace parking {

// One pose of the bus between two route points: its rear axle and heading;
// `segment` is the index of the route point it starts from.
struct SweepSample {
    RoutePoint pose;
    std::size_t segment = 0;
};

// Proves a level can be finished by one bus: its body, pivoting about the
// rear axle along the route and tilted by what its axles stand on (an
// articulated bus's rear section trailing it on the joint), misses
// every hurdle, wall and standing blocker and scrapes no ramp with its
// overhangs; its wheels run onto no kerb; it turns no tighter and climbs
// no steeper than it can, never slides sideways or flies, rides platforms
// only where their triggers move them, gets its controls back wherever a pad
// takes them without having to drive, and first touches the finish standing
// in its bay. Heights follow the lot: y up, ground 0.
class RouteProof {
public:
    // The route this bus's rear axle follows: from where it stands on the
    // spawn point to where its leading bumper meets the finish trigger.
    static std::vector<RoutePoint> RouteFor(const ParkingLevel& level, const BusEnvelope& bus);
    // The route cut into steps no longer than a quarter metre or two degrees.
    static std::vector<SweepSample> Sweep(const std::vector<RoutePoint>& route);
    // The body's outline seen from above with its rear axle at `pose`.
    static LevelBox Body(const RoutePoint& pose, const BusEnvelope& bus);
    // An articulated bus's rear section with the front one at `pose` and
    // `jointAngle` degrees at the joint (standing level, as Body).
    static LevelBox RearBody(const RoutePoint& pose, float jointAngle, const BusEnvelope& bus);
    // The angle at the joint at each sample of the route's sweep, the bus
    // starting straight: the rear section follows where the bus drives, not
    // where a platform carries it. All zero for a rigid bus.
    static std::vector<float> JointAngles(const ParkingLevel& level, const std::vector<RoutePoint>& route,
                                          const std::vector<SweepSample>& samples, const BusEnvelope& bus);
    // Whether the body standing level at `pose` touches `box`, counting
    // anything under its outline up to the roof (a kerb too): the generator's
    // cautious test, which keeps every bus's wheels clear.
    static bool Touches(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box);
    // Whether the body's outline at `pose` overlaps `box` seen from above.
    static bool OverlapsFromAbove(const RoutePoint& pose, const BusEnvelope& bus, const LevelBox& box);
    // Whether two boxes overlap seen from above.
    static bool Overlap(const LevelBox& a, const LevelBox& b);
    // The smallest gap between two boxes seen from above (negative when they overlap).
    static float Gap(const LevelBox& a, const LevelBox& b);
    // Height of the top of `box` (tilted by `pitch`) above the point (x, z), if
    // over it or within `tolerance` of its edges.
    static std::optional<float> SurfaceAt(const LevelBox& box, float pitch, float x, float z, float tolerance = 0);
    // The platform that carries a bus standing on it at `a` to `b`, if any.
    static std::optional<std::size_t> RideOf(const ParkingLevel& level, const RoutePoint& a, const RoutePoint& b);
    // The box moved to a platform's end pose.
    static LevelBox EndPose(const LevelPlatform& platform);
    // Empty when the level is proven for this bus; otherwise the first thing wrong with it.
    static std::string Check(const ParkingLevel& level, const BusEnvelope& bus);
    // Whether the route's step from point i to i + 1 moves the bus backwards.
    static bool Reverses(const std::vector<RoutePoint>& route, std::size_t i);
    // Whether the route's last step moves the bus backwards.
    static bool EndsReversing(const std::vector<RoutePoint>& route);
};

}  // namespace parking
