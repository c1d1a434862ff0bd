#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPose.h"

namespace engine {

class Rigidbody;
class Transform;

// The Bullet state of one enabled collider: its shape, the body it belongs
// to, and — when it is static or a trigger — its own mass-0 btRigidBody. A
// body's solid colliders have no object of their own; they are children of
// the body's compound.
class ColliderState {
public:
    explicit ColliderState(Collider& owner) : collider(owner), transform(owner.transform()) {}

    bool standalone() const { return object != nullptr; }

    Collider& collider;
    // The collider's own transform and its version when the world last
    // looked at it, side by side: the world asks every step, and most
    // colliders never move.
    const Transform& transform;
    std::uint64_t syncedVersion = 0;
    Rigidbody* owner = nullptr;
    // Shared with other colliders of the same triangle mesh.
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    PhysicsPose lastPose;
    Vector3 lastScale;
};

}  // namespace engine
