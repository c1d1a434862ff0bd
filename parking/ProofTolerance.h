#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Vector3.h"

namespace parking {

inline constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
// Rounding in the level file is to the centimetre and hundredth of a degree.
inline constexpr float kHeightTolerance = 0.06f;
inline constexpr float kPoseTolerance = 0.06f;
// The ParkingTriggers value of the pad that gives the controls back; the
// values below it set a platform moving.
inline constexpr int kControlsPad = 4;

inline bool IsAction(int trigger) { return trigger >= 0 && trigger < kControlsPad; }
inline bool Near(float a, float b) { return std::fabs(a - b) <= kHeightTolerance; }
inline bool NearPoint(engine::Vector3 a, engine::Vector3 b) { return (a - b).Length() <= kPoseTolerance; }

}  // namespace parking
