/*
 * Turns a camera view into its fixed name.
 */
#include "engine/vehicle/CameraMode.h"

namespace engine {

const char* CameraModeName(CameraMode mode) {
    switch (mode) {
        case CameraMode::ThirdPerson: return "ThirdPerson";
        case CameraMode::FirstPerson: return "FirstPerson";
        case CameraMode::TopView: return "TopView";
        case CameraMode::WheelCamera: return "WheelCamera";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "ThirdPerson";
}

}  // namespace engine
