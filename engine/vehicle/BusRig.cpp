/*
 * Wraps a Bullet raycast vehicle round a chassis Rigidbody and controls it wheel by wheel. The
 * constructor builds the ray caster, the vehicle and its wheels, then registers the vehicle with
 * the physics world, and the destructor takes it out again. Callers use degrees, newtons and
 * points relative to the chassis object, which the methods turn into Bullet's units and frame.
 * Wheel indices follow the order of the list given at construction.
 */
#include "engine/vehicle/BusRig.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <numbers>

#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolidRayCaster.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A rest length of 0.3 m becomes a travel of 30 cm.
constexpr float kCentimetresPerMetre = 100;
constexpr int kRightAxis = 0;
constexpr int kUpAxis = 1;
constexpr int kForwardAxis = 2;
const btVector3 kWheelDown{0, -1, 0};
const btVector3 kWheelAxle{-1, 0, 0};

btRaycastVehicle::btVehicleTuning ToBullet(const BusRig::Tuning& tuning) {
    btRaycastVehicle::btVehicleTuning bullet;
    bullet.m_suspensionStiffness = tuning.stiffness;
    bullet.m_suspensionDamping = tuning.dampingRelaxation;
    bullet.m_suspensionCompression = tuning.dampingCompression;
    bullet.m_frictionSlip = tuning.friction;
    bullet.m_maxSuspensionForce = tuning.maxSuspensionForce;
    // The spring may use its whole length before the chassis rests on the stops.
    bullet.m_maxSuspensionTravelCm = tuning.restLength * kCentimetresPerMetre;
    return bullet;
}

PhysicsWorldImpl& World() { return PhysicsWorld::Get().impl(); }

}  // namespace

BusRig::BusRig(Rigidbody& chassis, const std::vector<Wheel>& wheels, const Tuning& tuning)
    : chassis_(World().RigidBodyOf(chassis)) {
    // The vehicle keeps only a bare pointer to the ray caster, so rays_ must outlive vehicle_.
    rays_ = std::make_unique<SolidRayCaster>(World().rays(), chassis_);
    const auto bulletTuning = ToBullet(tuning);
    vehicle_ = std::make_unique<btRaycastVehicle>(bulletTuning, chassis_, rays_.get());
    vehicle_->setCoordinateSystem(kRightAxis, kUpAxis, kForwardAxis);
    // Bullet places wheels relative to the centre of mass, not the object's origin.
    centreOfMass_ = chassis.body()->CenterOfMassOffset(Quaternion::identity());
    for (const Wheel& wheel : wheels) {
        auto& info = vehicle_->addWheel(ToBt(wheel.connection - centreOfMass_), kWheelDown, kWheelAxle,
                                        tuning.restLength, wheel.radius, bulletTuning, wheel.front);
        info.m_rollInfluence = tuning.rollInfluence;
        // A trailing wheel only follows the ground: with no spring, damping or grip it puts no
        // force on the chassis, yet its ray is still cast, so its pose and contact stay available.
        if (!wheel.trailing) continue;
        info.m_frictionSlip = 0;
        info.m_suspensionStiffness = 0;
        info.m_wheelsDampingRelaxation = 0;
        info.m_wheelsDampingCompression = 0;
        info.m_maxSuspensionForce = 0;
    }
    // Engine force does not wake a sleeping body, so a parked bus could otherwise ignore the
    // throttle.
    chassis_->setActivationState(DISABLE_DEACTIVATION);
    World().world().addAction(vehicle_.get());
}

// The world holds a bare pointer, so the action must go before vehicle_ is freed.
BusRig::~BusRig() { World().world().removeAction(vehicle_.get()); }

bool BusRig::Carries(const Rigidbody& chassis) const { return World().RigidBodyOf(chassis) == chassis_; }

int BusRig::wheelCount() const { return vehicle_->getNumWheels(); }

void BusRig::SetEngineForce(int wheel, float newtons) { vehicle_->applyEngineForce(newtons, wheel); }

void BusRig::SetBrake(int wheel, float newtons) {
    // Bullet reads the brake as the largest rolling impulse of one step.
    vehicle_->setBrake(newtons * Time::Get().fixedDeltaTime(), wheel);
}

void BusRig::SetSteering(int wheel, float degrees) { vehicle_->setSteeringValue(degrees * kDegToRad, wheel); }

void BusRig::SetRollInfluence(float influence) {
    for (int i = 0; i < wheelCount(); ++i) vehicle_->getWheelInfo(i).m_rollInfluence = influence;
}

void BusRig::SetConnection(int wheel, Vector3 connection) {
    // Needs the same shift to the centre of mass as in the constructor.
    vehicle_->getWheelInfo(wheel).m_chassisConnectionPointCS = ToBt(connection - centreOfMass_);
}

PhysicsPose BusRig::WheelPose(int wheel) const { return FromBt(vehicle_->getWheelTransformWS(wheel)); }

bool BusRig::OnGround(int wheel) const { return vehicle_->getWheelInfo(wheel).m_raycastInfo.m_isInContact; }

float BusRig::WheelSpin(int wheel) const {
    // Bullet stores the angle turned in one step: 0.2 rad over 0.02 s is 10 rad/s.
    return vehicle_->getWheelInfo(wheel).m_deltaRotation / Time::Get().fixedDeltaTime();
}

}  // namespace engine
