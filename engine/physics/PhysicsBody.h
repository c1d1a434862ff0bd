#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsPose.h"

namespace engine {

class Collider;
class Rigidbody;

// The Bullet state of one enabled Rigidbody: a btRigidBody whose transform is
// at the centre of mass, with a compound of the body's solid colliders shifted
// by −centerOfMass. The GameObject's transform stays at the object's origin;
// OriginPose and CenterOfMassPose convert between the two.
class PhysicsBody {
public:
    explicit PhysicsBody(Rigidbody& owner);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    Rigidbody& owner() const { return owner_; }
    btRigidBody& rigid() { return *rigid_; }
    const btRigidBody& rigid() const { return *rigid_; }
    btDefaultMotionState& motion() { return motion_; }

    // Swaps in a new compound whose child i is children[i].
    void SetShape(std::unique_ptr<btCompoundShape> shape, std::vector<Collider*> children);
    Collider* ChildAt(int index) const;
    // Places `child`'s shape anew in the compound (a collider that moved
    // relative to its body, as a hinged part does); false when it is not
    // one or did not move.
    bool MoveChild(const Collider& child, const btTransform& local);
    const std::vector<Collider*>& children() const { return children_; }
    // Drag, gravity and frozen axes from the owner's settings.
    void ApplySettings(btVector3 worldGravity);

    // World-space offset of the centre of mass from the origin, for a body
    // rotated by `rotation`, in world units (the owner's scale applied).
    Vector3 CenterOfMassOffset(Quaternion rotation) const;
    btTransform CenterOfMassPose(const PhysicsPose& origin) const;
    PhysicsPose OriginPose(const btTransform& centerOfMass) const;

    // What physics last wrote to or took from the transform.
    PhysicsPose lastPose;
    Vector3 lastScale;
    // The transform's version matching lastPose and lastScale.
    std::uint64_t syncedVersion = 0;
    // Velocities at the start of the step, for collision reports.
    btVector3 preStepLinear{0, 0, 0};
    btVector3 preStepAngular{0, 0, 0};

private:
    Rigidbody& owner_;
    btDefaultMotionState motion_;
    std::unique_ptr<btCompoundShape> shape_;
    std::vector<Collider*> children_;
    std::unique_ptr<btRigidBody> rigid_;
};

}  // namespace engine
