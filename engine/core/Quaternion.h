#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Unit rotation. Euler angles are in degrees and applied in the order z, x, y
// (roll, then pitch, then yaw), the usual convention for a y-up world.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    // The rotation whose forward axis points along `direction`, with no roll;
    // identity for a zero direction.
    static Quaternion LookRotation(Vector3 direction);
    // Shortest-path spherical interpolation, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    Vector3 eulerAngles() const;  // each in [0, 360)
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
