#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace driving {

// What fails a driving level, on the bus: hitting a building (or the hedge
// round the city) or a traffic car at 15 km/h or more, leaving the city, or lying on its
// side or roof for 3 s. Each shows its reason on the fail panel. Free drive
// and a finished level are never failed.
class DrivingFailRule : public engine::Component {
public:
    static constexpr const char* kBuildingTag = "Building";
    static constexpr float kCrashKmh = 15;
    static constexpr float kUprightCosine = 0.3f;
    static constexpr float kOverturnedSeconds = 3;
    static constexpr const char* kCarTag = "Car";
    static constexpr const char* kCrashReason = "You crashed into a building!";
    static constexpr const char* kCarCrashReason = "You crashed into a car!";
    static constexpr const char* kLeftReason = "You left the city!";
    static constexpr const char* kOverturnedReason = "The bus turned over!";

    // The city's land, x and z.
    engine::Vector3 boundsMin;
    engine::Vector3 boundsMax;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void Update() override;

private:
    static void Fail(const char* reason);
    float overturned_ = 0;
};

}  // namespace driving
