#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Vector3.h"

namespace driving {

// Flat directions of the city: headings are degrees from +z towards +x.
struct LaneMath {
    static constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

    // The right-hand side of a flat direction.
    static constexpr engine::Vector3 Right(engine::Vector3 d) { return {d.z, 0, -d.x}; }
    static float Heading(engine::Vector3 d) { return std::atan2(d.x, d.z) * kDegrees; }
    static engine::Vector3 Forward(float heading) {
        return {std::sin(heading / kDegrees), 0, std::cos(heading / kDegrees)};
    }
    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }
};

}  // namespace driving
