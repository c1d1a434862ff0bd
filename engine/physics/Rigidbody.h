#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsBody;

// Rotation and position axes a body may not move along.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = 0x3f,
};

// A body the physics world moves (or, when kinematic, one that moves by its
// transform and pushes what it touches). Its colliders are the Collider
// components on its object and on children without a Rigidbody of their own.
// Units: kg, m, s; velocities in m/s and rad/s in world space.
//
// A transform moved from outside physics (by its parent, a tween, a script,
// `place`) is taken over by the body at the next step, keeping its velocity,
// so a body parented to a moving platform rides along.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kg);
    // Linear drag: the fraction of velocity lost per second (0 = none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t constraints);
    // Local to the body's transform. Default: the origin of the transform.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Teleports the body (and its transform) now.
    void MovePosition(Vector3 world);
    void MoveRotation(Quaternion world);
    // Both at once: the world takes the new pose over once, not twice.
    void Move(Vector3 position, Quaternion rotation);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // The physics world's handle for this body (null while disabled).
    PhysicsBody* body() const { return body_.get(); }
    // Counts bodies enabled and disabled anywhere: a collider's cached body
    // is stale once it moves.
    static std::uint64_t enabledChanges() { return enabledChanges_; }

private:
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    std::uint32_t constraints_ = kFreezeNone;
    Vector3 centerOfMass_;
    std::unique_ptr<PhysicsBody> body_;
    static inline std::uint64_t enabledChanges_ = 0;
};

}  // namespace engine
