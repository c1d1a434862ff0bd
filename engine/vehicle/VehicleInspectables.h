#pragma once

namespace engine {

// Adds the player bus's and the follow camera's values to the Inspector:
// Vehicle.speed (km/h), .brake, .throttle, .steer, .direction, .engineRunning
// (absent while no player bus is active) and Camera.mode.
void RegisterVehicleInspectables();

}  // namespace engine
