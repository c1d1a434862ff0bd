/*
 * Looks for a camera on its own object if none was assigned, then writes both values once; with no
 * camera it changes nothing.
 */
#include "utilities/CameraValue.h"

#include "engine/core/GameObject.h"
#include "engine/vehicle/FollowCamera.h"

namespace utilities {

void CameraValue::Start() {
    if (!vehicleCamera) vehicleCamera = gameObject().GetComponent<engine::FollowCamera>();
    if (!vehicleCamera) return;
    vehicleCamera->distance = TpsDsist;
    vehicleCamera->thirdPersonHeight = TpsHeight;
}

}  // namespace utilities
