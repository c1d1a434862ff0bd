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

    // A bus in two sections: the front one carries the steered axle and the
    // pivot axle, the rear one trails it on a joint behind the pivot, its own
    // axle following where the joint leads. Zero lengths mark a rigid bus.
    struct Articulation {
        float frontOverhang = 0;        // front bumper to the front axle
        float jointBehindAxle = 0;      // pivot axle to the joint
        float rearAxleBehindJoint = 0;  // joint to the rear section's axle
        float maxAngle = 0;             // degrees either way at the joint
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
    Articulation articulation;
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

    bool articulated() const { return articulation.rearAxleBehindJoint > 0; }
    // Along the body from its middle (forwards positive): the front axle and
    // the pivot axle, the one the bus turns about. A rigid bus's sit
    // symmetrically about its middle.
    float frontAxleZ() const { return articulated() ? length / 2 - articulation.frontOverhang : wheelbase / 2; }
    float pivotAxleZ() const { return frontAxleZ() - wheelbase; }
    // An articulated bus's joint and rear axle, along the body standing straight.
    float jointZ() const { return pivotAxleZ() - articulation.jointBehindAxle; }
    float rearAxleZ() const { return jointZ() - articulation.rearAxleBehindJoint; }
};

}  // namespace engine
