/*
 * Two early exits, memory first and then scene name, guard the one call that activates the lights.
 */
#include "utilities/VehicleOptimized.h"

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/BuildList.h"

namespace utilities {

void VehicleOptimized::Awake() {
    // The limit itself is excluded: 3000 returns here, 3001 goes on.
    if (engine::Device::Get().systemMemorySize() <= kExtraLightsAboveMb) return;
    if (engine::SceneManager::Get().GetActiveScene().name() != shell::kParkingScene) return;
    if (lights) lights->SetActive(true);
}

}  // namespace utilities
