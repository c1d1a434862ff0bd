#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    // OnDisable normally took it out; a collider destroyed without one must
    // not leave a Bullet object behind.
    if (Engine::Exists()) PhysicsWorld::Get().Remove(*this);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 local) {
    center_ = local;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

void Collider::SetRestitution(float restitution) {
    restitution_ = restitution;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Only a re-parenting or a body enabled or disabled can change the answer;
    // moving does not, and colliders on a driven bus move every step.
    const std::uint64_t parentChanges = GameObject::parentChanges();
    const std::uint64_t bodyChanges = Rigidbody::enabledChanges();
    if (attachedKnown_ && parentChanges == attachedParentChanges_ && bodyChanges == attachedBodyChanges_)
        return attached_;
    attached_ = FindAttachedRigidbody();
    attachedParentChanges_ = parentChanges;
    attachedBodyChanges_ = bodyChanges;
    attachedKnown_ = true;
    return attached_;
}

Rigidbody* Collider::FindAttachedRigidbody() const {
    for (const GameObject* object = &gameObject(); object; object = object->parent()) {
        auto* body = object->GetComponent<Rigidbody>();
        if (body && body->body()) return body;
    }
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Collider::ShapeChanged() {
    if (Engine::Exists()) PhysicsWorld::Get().Rebuild(*this);
}

}  // namespace engine
