/*
 * Hands out the settings object held by the current Engine.
 */
#include "engine/vehicle/VehicleSettings.h"

#include "engine/core/Engine.h"

namespace engine {

VehicleSettings& VehicleSettings::Get() { return Engine::Current().vehicleSettings(); }

}  // namespace engine
