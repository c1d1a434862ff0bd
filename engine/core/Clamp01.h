#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A level from 0 to 1 (a volume, a slider). NaN, which std::clamp would let
// through, reads as 0, as an absent stored level does.
inline float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
