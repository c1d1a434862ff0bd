#pragma once

#include <array>

#include "engine/core/Vector3.h"
#include "parking/ParkingLevel.h"

namespace parking {

// A direction on the ground: x and z of a unit vector.
struct Axis {
    float x;
    float z;

    // Headings in degrees, 0 along +z, 90 along +x.
    static Axis Forward(float headingDegrees);
    static Axis Right(float headingDegrees);

    engine::Vector3 Flat() const { return {x, 0, z}; }
    float Dot(float dx, float dz) const { return x * dx + z * dz; }
};

// A rectangle seen from above: centre, unit axes and half extents. The
// level's proof tests the bus against the lot with these.
struct Outline {
    float cx;
    float cz;
    Axis across;
    Axis along;
    float halfAcross;
    float halfAlong;

    // A box seen from above; tilted by `pitch` degrees, its length shortens.
    static Outline Of(const LevelBox& box, float pitch = 0);

    // The widest separation of the two rectangles' projections on their
    // four edge directions (negative when they overlap).
    static float Gap(const Outline& a, const Outline& b);

    bool Contains(float x, float z, float tolerance = 0) const;
    std::array<engine::Vector3, 4> Corners() const;
    // Half the outline's extent along `axis`.
    float Reach(Axis axis) const;
};

// The signed turn from one heading to another, in (-180, 180].
float AngleDifference(float from, float to);

float Bottom(const LevelBox& box);
float Top(const LevelBox& box);

}  // namespace parking
