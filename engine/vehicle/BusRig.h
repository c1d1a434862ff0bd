#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsPose.h"

class btRaycastVehicle;
class btRigidBody;

namespace engine {

class Rigidbody;
class SolidRayCaster;

// The Bullet raycast vehicle under one bus, for Vehicle.cpp only. It lives
// while its chassis Rigidbody is in the world: the wheels' rays see solid
// objects only, so trigger pads on the road never lift the bus.
class BusRig {
public:
    struct Wheel {
        Vector3 connection;  // local to the bus object's origin
        float radius = 0;
        bool front = false;
        // A trailing wheel (the rear section's axle) neither holds the bus
        // up nor grips: it rolls where the joint leads it, on the ground its
        // ray finds.
        bool trailing = false;
    };
    struct Tuning {
        float restLength = 0;
        float stiffness = 0;
        float dampingRelaxation = 0;
        float dampingCompression = 0;
        float friction = 1;
        float rollInfluence = 1;
        float maxSuspensionForce = 0;  // newtons per wheel
    };

    BusRig(Rigidbody& chassis, const std::vector<Wheel>& wheels, const Tuning& tuning);
    ~BusRig();
    BusRig(const BusRig&) = delete;
    BusRig& operator=(const BusRig&) = delete;

    // False once the chassis's Bullet body was replaced or removed.
    bool Carries(const Rigidbody& chassis) const;
    int wheelCount() const;

    void SetEngineForce(int wheel, float newtons);
    // Newtons of braking at the wheel's contact.
    void SetBrake(int wheel, float newtons);
    void SetSteering(int wheel, float degrees);
    void SetRollInfluence(float influence);
    // Moves a wheel's connection point, local to the bus object's origin.
    void SetConnection(int wheel, Vector3 connection);

    PhysicsPose WheelPose(int wheel) const;
    bool OnGround(int wheel) const;
    // Wheel spin, radians per second.
    float WheelSpin(int wheel) const;

private:
    btRigidBody* chassis_;
    Vector3 centreOfMass_;
    std::unique_ptr<SolidRayCaster> rays_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace engine
