/*
 * Plane geometry on the x and z of boxes: a LevelBox becomes a centre, two unit axes and half
 * extents, and the tests project onto those axes. Reach gives a rectangle's half width along a
 * direction, and Gap compares two rectangles with it. Heights are left to Bottom and Top.
 */
#include "parking/Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "parking/ProofTolerance.h"

namespace parking {

Axis Axis::Forward(float headingDegrees) {
    const float rad = headingDegrees / kDegrees;
    return {std::sin(rad), std::cos(rad)};
}

// The forward direction a quarter turn on: heading 0 gives +x, heading 90 gives -z.
Axis Axis::Right(float headingDegrees) {
    const float rad = headingDegrees / kDegrees;
    return {std::cos(rad), -std::sin(rad)};
}

Outline Outline::Of(const LevelBox& box, float pitch) {
    // Only the length is foreshortened: 10 m at 10 degrees covers about 9.85 m. The box's
    // thickness adds nothing.
    const float horizontal = box.size.z * std::cos(pitch / kDegrees);
    return {box.center.x, box.center.z, Axis::Right(box.yaw), Axis::Forward(box.yaw), box.size.x / 2, horizontal / 2};
}

// `axis` must be a unit vector for the result to be in metres. A 2 by 10 m box seen at 45 degrees
// reaches (1 + 5) * 0.707, about 4.24 m.
float Outline::Reach(Axis axis) const {
    return halfAcross * std::fabs(axis.Dot(across.x, across.z)) + halfAlong * std::fabs(axis.Dot(along.x, along.z));
}

// Separating axis test: two rectangles are apart exactly when one of their edge directions shows a
// gap, so the largest value decides. Corner to corner it is less than the true distance: 2 m
// squares offset by (5, 5) give 3, not 4.24.
float Outline::Gap(const Outline& a, const Outline& b) {
    const std::array<Axis, 4> axes{a.across, a.along, b.across, b.along};
    const float dx = b.cx - a.cx;
    const float dz = b.cz - a.cz;
    float gap = std::numeric_limits<float>::lowest();
    for (Axis axis : axes) gap = std::max(gap, std::fabs(axis.Dot(dx, dz)) - a.Reach(axis) - b.Reach(axis));
    return gap;
}

bool Outline::Contains(float x, float z, float tolerance) const {
    const float dx = x - cx;
    const float dz = z - cz;
    return std::fabs(across.Dot(dx, dz)) <= halfAcross + tolerance &&
           std::fabs(along.Dot(dx, dz)) <= halfAlong + tolerance;
}

// The order is front right, rear right, front left, rear left, at y = 0. It doesn't run round the
// rectangle, so joining the points in sequence crosses it.
std::array<engine::Vector3, 4> Outline::Corners() const {
    const engine::Vector3 c{cx, 0, cz};
    const engine::Vector3 a = across.Flat() * halfAcross;
    const engine::Vector3 b = along.Flat() * halfAlong;
    return {c + a + b, c + a - b, c - a + b, c - a - b};
}

float AngleDifference(float from, float to) {
    // fmod keeps the sign of the difference, hence both corrections: 350 to 10 gives -340, then
    // 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

float Bottom(const LevelBox& box) { return box.center.y - box.size.y / 2; }
float Top(const LevelBox& box) { return box.center.y + box.size.y / 2; }

}  // namespace parking
