/*
 * Pairs of floats with value-returning operators, usable in constant expressions apart from
 * Length, which needs std::sqrt.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D value: canvas pixels, anchors, touch positions.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }

    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

}  // namespace engine
