#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsPose.h"

namespace engine {

class Rigidbody;

// The Bullet state of one enabled collider: its shape, the body it belongs
// to, and — when it is static or a trigger — its own mass-0 btRigidBody. A
// body's solid colliders have no object of their own; they are children of
// the body's compound. Its transform is watched while it exists, so the world
// hears of the collider's moves instead of asking every step.
class ColliderState {
public:
    explicit ColliderState(Collider& owner) : collider(owner), transform(owner.transform()) { transform.Watch(); }
    ~ColliderState() { transform.Unwatch(); }
    ColliderState(const ColliderState&) = delete;
    ColliderState& operator=(const ColliderState&) = delete;

    bool standalone() const { return object != nullptr; }

    Collider& collider;
    Transform& transform;
    Rigidbody* owner = nullptr;
    // Shared with other colliders of the same triangle mesh.
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> object;
    PhysicsPose lastPose;
    Vector3 lastScale;
};

}  // namespace engine
