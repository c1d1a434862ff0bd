/*
 * Reduces a bus to flat oriented rectangles and answers overlap, outline and radius questions
 * about them. Of builds a footprint with the whole bus as one part from its pose and size, and Add
 * appends more. Radius measures from part 0, so the order of adding matters.
 */
#include "engine/vehicle/BusFootprint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {
namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

float BusFootprint::Part::Reach(Vector3 axis) const {
    return halfLength * std::fabs(Vector3::Dot(forward, axis)) + halfWidth * std::fabs(Vector3::Dot(right(), axis));
}

// Separating axes of two rectangles seen from above.
bool BusFootprint::Part::Overlaps(const Part& other, float margin) const {
    const Vector3 apart = Flat(other.centre - centre);
    for (const Part* part : {this, &other}) {
        for (const Vector3 axis : {part->forward, part->right()}) {
            // One axis with a gap proves the parts apart. Two parallel parts 2.5 m wide reach 1.25
            // m each sideways, so with a margin of 0.5 they overlap until their centres are more
            // than 3 m apart.
            if (std::fabs(Vector3::Dot(apart, axis)) > Reach(axis) + other.Reach(axis) + margin) return false;
        }
    }
    return true;
}

std::size_t BusFootprint::Part::Outline(float spacing, std::span<Vector3> out) const {
    const Vector3 c = Flat(centre);
    const Vector3 along = forward * halfLength;
    const Vector3 across = right() * halfWidth;
    const std::array<Vector3, 4> corners{c + along + across, c - along + across, c - along - across,
                                         c + along - across};
    std::size_t written = 0;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Vector3 from = corners[k];
        const Vector3 to = corners[(k + 1) % corners.size()];
        const int steps = std::max(1, static_cast<int>(std::ceil(Vector3::Distance(from, to) / spacing)));
        // Each side leaves its end corner to the next one, so no corner is written twice. A 10 m
        // side at spacing 3 gets 4 steps of 2.5 m.
        for (int s = 0; s < steps && written < out.size(); ++s)
            out[written++] = Vector3::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps));
    }
    return written;
}

BusFootprint BusFootprint::Of(const Vehicle& bus) {
    const Transform& transform = bus.gameObject().transform();
    BusFootprint footprint;
    footprint.Add({Flat(transform.position()), Flat(transform.rotation() * Vector3::forward()).Normalized(),
                   bus.model().length / 2, bus.model().width / 2});
    return footprint;
}

void BusFootprint::Add(const Part& part) {
    if (count_ < kMaxParts) parts_[count_++] = part;
}

float BusFootprint::Radius() const {
    float radius = 0;
    for (const Part& part : parts()) {
        // Centre distance plus half diagonal bounds a part's farthest corner whichever way it is
        // turned.
        radius = std::max(radius, Vector3::Distance(Flat(part.centre), Flat(parts_[0].centre)) +
                                      std::hypot(part.halfLength, part.halfWidth));
    }
    return radius;
}

}  // namespace engine
