#pragma once

#include <vector>

#include "parking/ParkingLevel.h"

namespace parking {

// Lays a level's route piece by piece from the start pose: straights,
// circular arcs (forwards or in reverse), climbs up a ramp and rides on a
// platform. Headings in degrees, 0 = +z, growing clockwise seen from above.
class RouteBuilder {
public:
    RouteBuilder(engine::Vector3 start, float heading);

    void Straight(float distance, bool reverse = false);
    // `degrees` > 0 turns right, < 0 left; the bus's centre follows the arc.
    void Arc(float radius, float degrees, bool reverse = false);
    // A straight whose height rises by `rise` (up a ramp).
    void Climb(float distance, float rise);
    // Carried by a platform: moved by `offset` without turning.
    void Ride(engine::Vector3 offset);

    const RoutePoint& Last() const { return points_.back(); }
    engine::Vector3 Ahead(float distance) const;
    engine::Vector3 Beside(float distance) const;
    const std::vector<RoutePoint>& Points() const { return points_; }

private:
    std::vector<RoutePoint> points_;
};

}  // namespace parking
