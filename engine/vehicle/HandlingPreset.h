#pragma once

#include <string>

namespace engine {

// One of the run-wide handling choices (VehicleSettings::handlingPreset, 1-based),
// read from assets/buses.json.
struct HandlingPreset {
    std::string name;
    // Fraction of the steering angle taken away at the bus's top speed.
    float steerReductionAtMaxSpeed = 0;
    // How much the tyres' side forces roll the body (Bullet's roll influence, 0..1).
    float rollInfluence = 1;
    // Per second: how strongly roll and pitch rates are damped (stability assist).
    float antiRollDamping = 0;
};

}  // namespace engine
