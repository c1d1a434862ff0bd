/*
 * Keeps a body's settings in its own fields and passes them to a Bullet body that exists only
 * between OnEnable and OnDisable. Setters store the value first, then either rebuild the body
 * through PhysicsWorldImpl or reapply settings on the existing one. Velocities live only in
 * Bullet, so they read as zero and cannot be set while disabled; forces are dropped then too.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Bullet treats mass 0 as static; a body always weighs something.
constexpr float kMinimumMass = 1e-4f;

PhysicsWorldImpl& Impl() { return PhysicsWorld::Get().impl(); }

bool IsImpulse(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

btVector3 WorldInertiaTimes(const btRigidBody& rigid, const btVector3& v) {
    const btMatrix3x3& inverse = rigid.getInvInertiaTensorWorld();
    // A zero inverse inertia means the body cannot turn about that axis at all.
    if (btFuzzyZero(inverse.determinant())) return {0, 0, 0};
    // Inverting the inverse gives the inertia itself: with 4 about an axis, an angular
    // acceleration of 2 becomes a torque of 8.
    return inverse.inverse() * v;
}

}  // namespace

Rigidbody::Rigidbody() = default;

// With the engine gone the world is not touched, and body_ is simply freed with this object.
Rigidbody::~Rigidbody() {
    // OnDisable normally took it out; never leave a Bullet body behind.
    if (body_ && Engine::Exists()) Rigidbody::OnDisable();
}

void Rigidbody::SetMass(float kg) {
    // SetMass(0) and negative masses store 0.0001, which keeps the body dynamic in Bullet's eyes.
    mass_ = std::max(kg, kMinimumMass);
    if (body_) Impl().RebuildBody(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->ApplySettings(Impl().world().getGravity());
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->ApplySettings(Impl().world().getGravity());
}

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (body_) Impl().RebuildBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (!body_) return;
    body_->ApplySettings(Impl().world().getGravity());
    // Bullet does not integrate sleeping bodies, so without waking it a resting body would ignore
    // the change.
    body_->rigid().activate();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    constraints_ = constraints;
    if (body_) body_->ApplySettings(Impl().world().getGravity());
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    if (body_) Impl().RebuildBody(*this);
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->rigid().getLinearVelocity()) : Vector3{}; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!body_) return;
    body_->rigid().setLinearVelocity(ToBt(velocity));
    body_->rigid().activate();
}

Vector3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->rigid().getAngularVelocity()) : Vector3{}; }

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!body_) return;
    body_->rigid().setAngularVelocity(ToBt(velocity));
    body_->rigid().activate();
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!body_) return {};
    const btRigidBody& rigid = body_->rigid();
    // Bullet wants the offset from the centre of mass, not a world position. At 2 rad/s, a point 3
    // m from the axis gains 6 m/s on top of the linear velocity.
    return FromBt(rigid.getVelocityInLocalPoint(ToBt(worldPoint) - rigid.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!body_ || kinematic_) return;
    btRigidBody& rigid = body_->rigid();
    // Scaling by mass cancels Bullet's division by it: an acceleration of 3 on a 50 kg body is
    // applied as a force of 150.
    const btVector3 amount = ToBt(IgnoresMass(mode) ? force * mass_ : force);
    // An impulse changes the velocity at once, while a force accumulates until the next step.
    if (IsImpulse(mode))
        rigid.applyCentralImpulse(amount);
    else
        rigid.applyCentralForce(amount);
    rigid.activate();
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!body_ || kinematic_) return;
    btRigidBody& rigid = body_->rigid();
    const btVector3 amount = ToBt(IgnoresMass(mode) ? force * mass_ : force);
    // The arm is measured from the centre of mass, so a push exactly there adds no spin.
    const btVector3 arm = ToBt(worldPoint) - rigid.getCenterOfMassPosition();
    if (IsImpulse(mode))
        rigid.applyImpulse(amount, arm);
    else
        rigid.applyForce(amount, arm);
    rigid.activate();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!body_ || kinematic_) return;
    btRigidBody& rigid = body_->rigid();
    const btVector3 amount = IgnoresMass(mode) ? WorldInertiaTimes(rigid, ToBt(torque)) : ToBt(torque);
    if (IsImpulse(mode))
        rigid.applyTorqueImpulse(amount);
    else
        rigid.applyTorque(amount);
    rigid.activate();
}

void Rigidbody::MovePosition(Vector3 world) {
    transform().SetPosition(world);
    if (body_) Impl().TakeOverPose(*this);
}

void Rigidbody::MoveRotation(Quaternion world) {
    transform().SetRotation(world);
    if (body_) Impl().TakeOverPose(*this);
}

// Both parts are set before the single takeover, so Bullet never sees the new position with the
// old rotation.
void Rigidbody::Move(Vector3 position, Quaternion rotation) {
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    if (body_) Impl().TakeOverPose(*this);
}

bool Rigidbody::IsSleeping() const { return body_ && body_->rigid().getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    // The forced form also wakes kinematic bodies, which a plain activate() leaves alone.
    if (body_) body_->rigid().activate(true);
}

void Rigidbody::OnEnable() {
    body_ = std::make_unique<PhysicsBody>(*this);
    // Counted on enable and on disable, so switching off and on again still shows as a change of
    // 2.
    ++enabledChanges_;
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    if (!body_) return;
    // Taking the state out first makes this Rigidbody read as disabled throughout Remove, while
    // the Bullet body stays alive until the function returns.
    const std::unique_ptr<PhysicsBody> leaving = std::move(body_);
    ++enabledChanges_;
    PhysicsWorld::Get().Remove(*this, *leaving);
}

}  // namespace engine
