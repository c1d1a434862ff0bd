#pragma once

#include <vector>

#include "driving/CityMap.h"
#include "driving/DrivingLevel.h"

namespace driving {

// The city's lanes as a directed graph: lane 2r runs along road r from its
// first junction to its second, lane 2r + 1 back (so lane i is also bus
// stop i). At a junction a lane leads on to every lane leaving it except
// the way back. Paths are lane-centre polylines: straight on through a
// junction, or round an arc for a turn.
class RoadGraph {
public:
    static constexpr float kStepLength = 8;
    static constexpr float kArcStepDegrees = 10;
    static constexpr float kCruiseKmh = 40;
    static constexpr float kTurnKmh = 18;
    static constexpr float kApproachKmh = 15;
    static constexpr float kTurnApproach = 30;
    static constexpr float kStopApproach = 30;

    struct Lane {
        int from = 0;
        int to = 0;
        engine::Vector3 start;      // lane centre at the first junction's centre line
        engine::Vector3 direction;  // unit
        float length = 0;
    };

    explicit RoadGraph(const CityMap& city);

    const std::vector<Lane>& lanes() const { return lanes_; }
    std::vector<int> Next(int lane) const;
    // The lane-centre point `along` metres from the lane's start.
    engine::Vector3 At(int lane, float along) const;
    // Lanes from `from` to `to`, both included: the fewest junctions, in a
    // fixed order. `from` alone when `to` is `from` and ahead is allowed.
    std::vector<int> Path(int from, int to, bool sameLaneAhead) const;
    // Lane changes between two points (0 when the second is ahead on the same lane).
    int Legs(int fromLane, float fromAlong, int toLane, float toAlong) const;
    // Appends the drive from (fromLane, fromAlong) to (toLane, toAlong) to
    // `route`, ending with a step at the target marked `point`; `stopping`
    // slows the bus down before it.
    void Drive(int fromLane, float fromAlong, int toLane, float toAlong, int point, bool stopping,
               std::vector<RouteStep>& route) const;

    // The way from lane a on into lane b across their junction: where it
    // leaves a and joins b (metres along each), and the turn's points between
    // (none straight on). Traffic lays its way ahead with it.
    struct Connection {
        float leave = 0;
        float join = 0;
        std::vector<RouteStep> arc;
    };
    Connection Connect(int a, int b) const;

private:
    // Where a turn from lane a into lane b leaves a and joins b, and its radius; 0 straight on.
    struct Turn {
        float leave = 0;
        float join = 0;
        float radius = 0;
    };
    Turn TurnBetween(int a, int b) const;
    void Straight(int lane, float from, float to, float cruise, std::vector<RouteStep>& route) const;
    void Arc(int a, int b, const Turn& turn, std::vector<RouteStep>& route) const;

    std::vector<Lane> lanes_;
};

}  // namespace driving
