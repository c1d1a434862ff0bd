/*
 * Grows a route point by point, each move starting from the last one, so calls have to come in
 * driving order. The constructor adds the first point, which the others rely on.
 */
#include "parking/RouteBuilder.h"

#include <cmath>
#include <numbers>

namespace parking {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// Arc points are this far apart so straight chords stay within a centimetre of the arc.
constexpr float kArcStep = 1.0f;

// Heading 0 faces +z and 90 faces +x.
engine::Vector3 Forward(float heading) { return {std::sin(heading / kDegrees), 0, std::cos(heading / kDegrees)}; }

engine::Vector3 Right(float heading) { return {std::cos(heading / kDegrees), 0, -std::sin(heading / kDegrees)}; }

}  // namespace

RouteBuilder::RouteBuilder(engine::Vector3 start, float heading) { points_.push_back({start, heading}); }

void RouteBuilder::Straight(float distance, bool reverse) {
    const RoutePoint last = Last();
    const float sign = reverse ? -1.0f : 1.0f;
    points_.push_back({last.position + Forward(last.heading) * (distance * sign), last.heading});
}

// From the origin at heading 0, radius 10 and 90 degrees put the centre at (10, 0, 0) and end at
// (10, 0, 10) after 16 steps. Reversing flips the side of the centre. Zero degrees adds no points.
void RouteBuilder::Arc(float radius, float degrees, bool reverse) {
    const RoutePoint last = Last();
    const float motion = reverse ? -1.0f : 1.0f;
    const float turn = degrees > 0 ? 1.0f : -1.0f;
    // The centre of the circle lies to the side the bus's body turns towards.
    const float reach = motion * turn * radius;
    const engine::Vector3 centre = last.position + Right(last.heading) * reach;
    const float length = std::fabs(degrees) / kDegrees * radius;
    const int steps = static_cast<int>(std::ceil(length / kArcStep));
    for (int s = 1; s <= steps; ++s) {
        // Taken from the start heading each time, so rounding does not build up along the arc.
        const float heading = last.heading + degrees * static_cast<float>(s) / static_cast<float>(steps);
        points_.push_back({centre - Right(heading) * reach, heading});
    }
}

// `distance` is measured on the flat, so the slope itself is longer.
void RouteBuilder::Climb(float distance, float rise) {
    const RoutePoint last = Last();
    points_.push_back({last.position + Forward(last.heading) * distance + engine::Vector3{0, rise, 0}, last.heading});
}

// The offset is in level axes and the heading stays, as the bus is carried.
void RouteBuilder::Ride(engine::Vector3 offset) { points_.push_back({Last().position + offset, Last().heading}); }

engine::Vector3 RouteBuilder::Ahead(float distance) const { return Forward(Last().heading) * distance; }

engine::Vector3 RouteBuilder::Beside(float distance) const { return Right(Last().heading) * distance; }

}  // namespace parking
