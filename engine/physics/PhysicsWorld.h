#pragma once

#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class PhysicsBody;
class PhysicsWorldImpl;
class Rigidbody;

// The Bullet world behind every Rigidbody and Collider. Each fixed step it
// takes over transforms moved from outside (kinematic platforms, re-parented
// or placed bodies), steps, writes the moved bodies back to their transforms,
// then reports trigger enter / stay / exit and collision enter to the
// components of both objects — after the step, never inside it. A body with
// two colliders in a trigger is reported once per collider.
class PhysicsWorld : public FrameSystem {
public:
    static constexpr float kDefaultGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get();

    void FixedStep(double dt) override;

    // Registration, called by Rigidbody and Collider as they are enabled and disabled.
    void Add(Rigidbody& body);
    // `leaving` is the body's Bullet state, already taken from it, so its
    // colliders find their next owner without it.
    void Remove(Rigidbody& body, PhysicsBody& leaving);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // A collider's shape or flags changed.
    void Rebuild(Collider& collider);

    PhysicsWorldImpl& impl() { return *impl_; }

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
