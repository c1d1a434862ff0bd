#pragma once

#include <vector>

#include "driving/CityMap.h"
#include "driving/DrivingLevel.h"
#include "driving/TrafficCar.h"
#include "engine/core/Vector3.h"
#include "tests/support/Autopilot.h"

namespace driving {
class TrafficSignal;
class TrafficSystem;
}  // namespace driving

namespace engine {
class Vehicle;
}

namespace testing_support {

// What a careful driver minds besides the path: the cars ahead on it, the
// lights and stop signs of the junctions it crosses, and its speed limits.
// Once a frame it tells the autopilot the most it may drive: it stops at a
// line on red and yellow, and on green when the bus could not be over it
// before the light turns; it stands at a stop sign, then goes when no car
// crossing its way is in the junction; it keeps under every limit from the
// entry of its stretch on.
class RoadRules {
public:
    struct Options {
        float brakingDecel = 1.2f;  // m/s² planned when stopping for a line or a car
        // m/s² the bus is counted on to gain, to be over a line in time: the
        // most seen pulling away so far, at least this.
        float pullAway = 0.8f;
        float hardDecel = 3;         // m/s²: nearer to the line than this stops in, the bus goes on
        float carGap = 5;            // metres kept from a car ahead
        float lineGap = 1;           // metres the front stays short of a stop line
        float limitMargin = 4;       // km/h under a speed limit
        float signWait = 1.5f;       // seconds stood at a stop sign
        float sideMargin = 0.8f;     // metres beside the bus a car counts as on its way
        float lookAhead = 60;        // metres
        float clearMargin = 1;       // metres the rear goes past a line
        float secondsInHand = 0.3f;  // kept on green beyond the time to be over the line
    };

    RoadRules(const std::vector<AutopilotPoint>& path, const driving::CityMap& city,
              const driving::TrafficSystem& traffic);
    RoadRules(const std::vector<AutopilotPoint>& path, const driving::CityMap& city,
              const driving::TrafficSystem& traffic, Options options);

    // Once a frame, `seconds` after the last: km/h.
    float LimitKmh(const engine::Vehicle& bus, float seconds);

private:
    struct Gate {
        float along = 0;                                 // path metres of the stop line
        const driving::TrafficSignal* signal = nullptr;  // null: a stop sign
        driving::TrafficCar::Junction way;               // the bus's way over the junction
        float stood = 0;
        bool stopped = false;
        bool committed = false;
    };
    struct Zone {
        float entry = 0;
        float end = 0;
        float limitKmh = 0;
    };

    // Path metres at the point of the path nearest `p`, looking from
    // `from` metres on; where it lies off the path goes into `aside`.
    float Along(engine::Vector3 p, float from, float& aside) const;
    // Where the path crosses a line at `centre` across `heading` within half `width` of it, each time.
    std::vector<float> Crossings(engine::Vector3 centre, float heading, float width) const;
    void AddGate(const driving::StopLine& line, float at);
    engine::Vector3 PointAt(float along) const;
    float CarsLimit(float front, float halfWidth) const;
    bool MustStop(Gate& gate, float front, float rear, float speed, float seconds) const;
    bool JunctionBusy(const Gate& gate) const;
    float SecondsToClear(float distance, float speed, float top) const;
    void Observe(float speed, float seconds);

    std::vector<engine::Vector3> points_;
    std::vector<float> along_;
    const driving::TrafficSystem& traffic_;
    Options options_;
    std::vector<Gate> gates_;
    std::vector<Zone> zones_;
    std::size_t cursor_ = 0;
    float pullAway_ = 0;
    float lastSpeed_ = 0;
    float risingFor_ = 0;
    float gained_ = 0;
};

// A driving level's lane-centre route as the autopilot's path. A step slower
// than a crawl (a stop's own) is driven at a crawl: the stop holds the bus.
std::vector<AutopilotPoint> RouteOf(const driving::DrivingLevel& level);

}  // namespace testing_support
