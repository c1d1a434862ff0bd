#pragma once

#include <string>
#include <vector>

#include "engine/vehicle/HandlingPreset.h"

namespace engine {

// One bus of the garage, as assets/buses.json describes it. Units: metres,
// kilograms, newtons, newton-metres, km/h, degrees; colours are "#RRGGBB".
struct BusSpec {
    struct Paint {
        std::string name;
        std::string color;
    };
    struct Suspension {
        float restLength = 0;
        // Per unit of chassis mass, as Bullet's raycast vehicle counts it.
        float stiffness = 0;
        float dampingRelaxation = 0;
        float dampingCompression = 0;
    };

    std::string name;
    int price = 0;
    // The garage's bars, 0..1.
    float handling = 0;
    float power = 0;
    float grip = 0;

    float length = 0;
    float width = 0;
    float height = 0;
    float mass = 0;
    // At the driven wheels, all of them together.
    float engineTorque = 0;
    float maxSpeed = 0;
    // All wheels together at full brake.
    float brakeForce = 0;
    float steeringAngle = 0;
    float wheelbase = 0;
    float track = 0;
    float wheelRadius = 0;
    // 1, or 2 for a tandem rear axle (six wheels).
    int rearAxles = 1;
    float tandemSpacing = 0;
    float centerOfMassHeight = 0;
    Suspension suspension;
    float tyreFriction = 1;
    // Fuel units per second at full throttle.
    float fuelConsumptionRate = 0;

    std::string bodyColor;
    std::string stripeColor;
    std::string windowColor;
    std::vector<Paint> paints;
    std::string decal;
    std::string wrap;

    // The table's presets, in VehicleSettings::handlingPreset order.
    std::vector<HandlingPreset> handlingPresets;
};

}  // namespace engine
