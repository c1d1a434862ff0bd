/*
 * Wraps one btRigidBody, which Bullet places at the centre of mass, and converts to and from the
 * object's origin. PhysicsWorldImpl rebuilds it in a fixed order: scale, shape, mass, pose, entry
 * into the world, then ApplySettings.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Metres, and radians, a child may seem to move through rounding alone.
constexpr btScalar kChildSlack = 1e-4f;

btScalar Free(bool frozen) { return frozen ? 0 : 1; }

btScalar Fraction(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

PhysicsBody::PhysicsBody(Rigidbody& owner)
    : lastScale(owner.transform().lossyScale()), owner_(owner), shape_(std::make_unique<btCompoundShape>()) {
    rigid_ = std::make_unique<btRigidBody>(owner.mass(), &motion_, shape_.get());
    // The pointer and the tag go together: the tag tells ColliderOf and RigidbodyOf which type to
    // cast the pointer to.
    rigid_->setUserPointer(this);
    rigid_->setUserIndex(PhysicsWorldImpl::kBodyObjectTag);
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::SetShape(std::unique_ptr<btCompoundShape> shape, std::vector<Collider*> children) {
    // The body must point at the new compound before the move below frees the old one.
    rigid_->setCollisionShape(shape.get());
    shape_ = std::move(shape);
    children_ = std::move(children);
}

Collider* PhysicsBody::ChildAt(int index) const {
    // With a single child the index adds nothing, so any value is accepted; otherwise one out of
    // range gives null.
    if (children_.size() == 1) return children_.front();
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index];
}

bool PhysicsBody::MoveChild(const Collider& child, const btTransform& local) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i] != &child) continue;
        const int index = static_cast<int>(i);
        // Compared with the stored placement, so slow drift adds up until it passes the slack and
        // is then applied.
        const btTransform& now = shape_->getChildTransform(index);
        // Rounding in the transforms' chain is no move.
        if (now.getOrigin().distance2(local.getOrigin()) < kChildSlack * kChildSlack &&
            now.getRotation().angleShortestPath(local.getRotation()) < kChildSlack)
            return false;
        shape_->updateChildTransform(index, local);
        return true;
    }
    return false;
}

void PhysicsBody::ApplySettings(btVector3 worldGravity) {
    const std::uint32_t frozen = owner_.constraints();
    rigid_->setDamping(Fraction(owner_.drag()), Fraction(owner_.angularDrag()));
    rigid_->setLinearFactor(
        {Free(frozen & kFreezePositionX), Free(frozen & kFreezePositionY), Free(frozen & kFreezePositionZ)});
    rigid_->setAngularFactor(
        {Free(frozen & kFreezeRotationX), Free(frozen & kFreezeRotationY), Free(frozen & kFreezeRotationZ)});
    // Bullet's factors only scale what is applied from now on.
    rigid_->setLinearVelocity(rigid_->getLinearVelocity() * rigid_->getLinearFactor());
    rigid_->setAngularVelocity(rigid_->getAngularVelocity() * rigid_->getAngularFactor());
    if (owner_.useGravity()) {
        rigid_->setFlags(rigid_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid_->setGravity(worldGravity);
        return;
    }
    rigid_->setFlags(rigid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The flag only stops the world from setting gravity, so what the body already has must be
    // cleared too.
    rigid_->setGravity({0, 0, 0});
}

Vector3 PhysicsBody::CenterOfMassOffset(Quaternion rotation) const {
    // A centre of (0, 1, 0) at scale 2 lies 2 units above the origin, or 2 below once the body is
    // upside down. lastScale must be current.
    return rotation * owner_.centerOfMass().Scaled(lastScale);
}

btTransform PhysicsBody::CenterOfMassPose(const PhysicsPose& origin) const {
    return ToBt(PhysicsPose{origin.position + CenterOfMassOffset(origin.rotation), origin.rotation});
}

PhysicsPose PhysicsBody::OriginPose(const btTransform& centerOfMass) const {
    const Quaternion rotation = FromBt(centerOfMass.getRotation());
    // Undoes CenterOfMassPose; both share one rotation, so the same offset is taken off again.
    return {FromBt(centerOfMass.getOrigin()) - CenterOfMassOffset(rotation), rotation};
}

}  // namespace engine
