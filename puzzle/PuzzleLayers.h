#pragma once

#include "engine/physics/LayerMask.h"

namespace puzzle {

// The layers of the lot: cars (what a touch selects) and the moving
// obstacles (what a car joining the road waits for).
inline constexpr int kCarLayer = 8;
inline constexpr int kHurdleLayer = 9;
inline constexpr const char* kCarTag = "Player";
// What a pushed car bumps into besides other cars.
inline constexpr const char* kWallTag = "Wall";

}  // namespace puzzle
