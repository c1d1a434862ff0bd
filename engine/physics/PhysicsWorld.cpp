/*
 * Passes stepping and registration on to the PhysicsWorldImpl it owns, which keeps Bullet's types
 * out of the header; Get reaches the world of the current engine.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}

// Defined here because the unique_ptr can delete PhysicsWorldImpl only where that type is
// complete.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().physics(); }

void PhysicsWorld::FixedStep(double dt) { impl_->Step(static_cast<float>(dt)); }

void PhysicsWorld::Add(Rigidbody& body) { impl_->Add(body); }

void PhysicsWorld::Remove(Rigidbody& body, PhysicsBody& leaving) { impl_->Remove(body, leaving); }

void PhysicsWorld::Add(Collider& collider) { impl_->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) { impl_->Remove(collider); }

void PhysicsWorld::Rebuild(Collider& collider) { impl_->Rebuild(collider); }

}  // namespace engine
