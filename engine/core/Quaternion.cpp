/*
 * Builds, combines and interpolates rotations stored as quaternions. Angles come in as degrees and
 * are halved in radians, since a quaternion holds the sine and cosine of half the angle. Euler
 * composes three AngleAxis turns, LookRotation goes through Euler, and eulerAngles undoes it.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Maps -90 to 270. A tiny negative such as -0.000001 rounds to exactly 360 after the addition, so
// the last line turns that into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The rightmost factor acts on a vector first, which gives roll, pitch, yaw.
Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::up()) * AngleAxis(degrees.x, Vector3::right()) *
           AngleAxis(degrees.z, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 direction) {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3::zero()) return identity();
    // Positive pitch tips the forward axis down, hence the minus: direction (0, 1, 0) gives pitch
    // -90. The clamp keeps rounding from pushing asin out of its domain.
    const float pitch = std::asin(std::clamp(-unit.y, -1.0f, 1.0f)) * kRadToDeg;
    const float yaw = std::atan2(unit.x, unit.z) * kRadToDeg;
    return Euler(pitch, yaw, 0);
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) with fewer multiplications, but only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    const float len = std::sqrt(Dot(*this, *this));
    if (len <= 0) return identity();
    return {x / len, y / len, z / len, w / len};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const float sinPitch = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0;
    float roll = 0;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart. Roll then stays 0 and yaw takes both: Euler(90, 30, 10) reads back as about
    // (90, 20, 0).
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation; negating b picks the shorter arc.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near-equal inputs would divide by a sine close to 0, so they are blended linearly and
    // renormalized.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // abs treats q and -q as equal, and min stops rounding above 1 from making acos return NaN.
    const float d = std::min(std::abs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace engine
