#pragma once

#include "engine/physics/LayerMask.h"

namespace driving {

// The city's traffic, and the triggers that answer only the player's bus
// (rule zones, road coins, a level's stops and gates). TrafficSystem keeps
// the two apart, so a car driving through a zone costs the physics nothing.
inline constexpr int kTrafficLayer = 10;
inline constexpr int kBusSensorLayer = 11;

}  // namespace driving
