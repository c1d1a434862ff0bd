/*
 * Publishes live vehicle, camera and settings values under string keys. What is registered is a
 * callable, not a value, so the player bus, the camera or the settings are looked up when a getter
 * runs. An empty InspectValue stands for "nothing to show now", and the bus and camera getters
 * return it when their object is absent.
 */
#include "engine/vehicle/VehicleInspectables.h"

#include "engine/vehicle/VehicleSettings.h"

#include <string>

#include "engine/core/Inspector.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {
namespace {

template <class Read>
Inspector::Getter FromPlayer(Read read) {
    // Captures only `read`, so the getter keeps no pointer to a bus that might be gone by the next
    // call.
    return [read] {
        const Vehicle* bus = Vehicle::ActivePlayer();
        return bus ? InspectValue{read(*bus)} : InspectValue{};
    };
}

// The first loaded scene whose found camera is active and enabled wins. A scene whose found camera
// is switched off is passed over, and the search goes on in the next.
InspectValue ReadCameraMode() {
    for (Scene* scene : SceneManager::Get().loadedScenes())
        if (auto* camera = scene->FindObjectOfType<FollowCamera>(); camera && camera->isActiveAndEnabled())
            return std::string(CameraModeName(camera->mode));
    return {};
}

InspectValue ReadControlType() {
    switch (VehicleSettings::Get().mobileControlType) {
        case MobileControlType::TouchScreen: return std::string("TouchScreen");
        case MobileControlType::Tilt: return std::string("Tilt");
        case MobileControlType::SteeringWheel: return std::string("SteeringWheel");
        case MobileControlType::Joystick: return std::string("Joystick");
    }
    // Reached only when the stored setting matches none of the four enumerators, for instance
    // after a cast from an out-of-range integer.
    return {};
}

}  // namespace

void RegisterVehicleInspectables() {
    Inspector& inspector = Inspector::Get();
    inspector.Register("Vehicle.speed", FromPlayer([](const Vehicle& v) { return static_cast<double>(v.speed()); }));
    inspector.Register("Vehicle.brake", FromPlayer([](const Vehicle& v) { return static_cast<double>(v.brakeInput); }));
    inspector.Register("Vehicle.throttle",
                       FromPlayer([](const Vehicle& v) { return static_cast<double>(v.throttleInput); }));
    inspector.Register("Vehicle.steer", FromPlayer([](const Vehicle& v) { return static_cast<double>(v.steerInput); }));
    inspector.Register("Vehicle.direction", FromPlayer([](const Vehicle& v) { return v.direction(); }));
    inspector.Register("Vehicle.engineRunning", FromPlayer([](const Vehicle& v) { return v.engineRunning(); }));
    inspector.Register("Camera.mode", ReadCameraMode);
    inspector.Register("VehicleSettings.mobileControlType", ReadControlType);
    inspector.Register("VehicleSettings.automaticGear",
                       [] { return InspectValue{VehicleSettings::Get().automaticGear}; });
}

}  // namespace engine
