#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/ContactReporter.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/RayTester.h"
#include "engine/physics/StaticTreeTidier.h"

namespace engine {

class Collider;
class GameObject;
class ColliderState;
class PhysicsBody;
class Rigidbody;
class Transform;

// The Bullet side of PhysicsWorld, for engine code only (physics and the
// vehicle package). Every Rigidbody is one btRigidBody with a compound shape of
// its solid colliders; every static collider and every trigger is a btRigidBody
// of its own with mass 0. Triggers sit in kTriggerGroup so rays that must not
// see them (the bus's wheel rays: a thin trigger pad would lift the wheels)
// mask the group out — see SolidRayCaster. Rays go through RayTester.
//
// Pair filtering is ours (needBroadphaseCollision): the 32×32 layer matrix,
// and at least one side moved by physics, or a trigger on a body.
class PhysicsWorldImpl : public btOverlapFilterCallback {
public:
    static constexpr int kSolidGroup = btBroadphaseProxy::DefaultFilter;
    static constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
    static constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
    static constexpr int kSolidsOnlyMask = btBroadphaseProxy::AllFilter & ~kTriggerGroup;
    // btCollisionObject user index: what its user pointer points at.
    static constexpr int kBodyObjectTag = 1;      // PhysicsBody
    static constexpr int kColliderObjectTag = 2;  // ColliderState

    PhysicsWorldImpl();
    ~PhysicsWorldImpl() override;
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    // Every ray cast into the world goes through it.
    RayTester& rays() { return rays_; }
    // Stable while the Rigidbody stays enabled (rebuilds keep the same
    // object); null while it is disabled.
    btRigidBody* RigidBodyOf(const Rigidbody& body) const;
    // The collider behind a Bullet object; `childIndex` picks the child of a
    // body's compound (a contact point's m_index0/1, a ray's child index).
    static Collider* ColliderOf(const btCollisionObject& object, int childIndex);
    // The body a Bullet object belongs to, null for static colliders.
    static Rigidbody* RigidbodyOf(const btCollisionObject& object);

    void Step(float dt);

    void Add(Rigidbody& body);
    // `leaving` is the body's state, already taken from the Rigidbody.
    void Remove(Rigidbody& body, PhysicsBody& leaving);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);
    // Mass, kinematic flag, centre of mass or colliders changed.
    void RebuildBody(Rigidbody& body);
    // The body's transform was moved now (MovePosition): Bullet follows at once.
    void TakeOverPose(Rigidbody& body);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    void SetGravity(Vector3 gravity);

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    ColliderState* Find(const Collider& collider) const;
    void CollidersUnder(const GameObject& object, std::vector<ColliderState*>& found) const;
    void ShapeBody(Rigidbody& body, const PhysicsPose& origin);
    void SetMassAndKind(Rigidbody& body);
    // Moves a collider to `owner` (null: static) and rebuilds what used it.
    void Reattach(ColliderState& state, Rigidbody* owner);
    void AddStandalone(ColliderState& state);
    void TakeOutStandalone(btRigidBody& object);
    void SyncFromTransforms();
    void SyncBody(Rigidbody& body);
    void SyncCollider(ColliderState& state);
    void SyncChild(ColliderState& state);
    void PushPose(Rigidbody& body, const PhysicsPose& pose);
    void RefileKinematic(btRigidBody& rigid);
    void WriteBackBodies();
    void WakeBodiesTouching(const btCollisionObject& leaving);
    bool LayersCollide(int a, int b) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    RayTester rays_;
    StaticTreeTidier staticTree_;
    std::vector<Rigidbody*> bodies_;
    std::vector<std::unique_ptr<ColliderState>> colliders_;
    // Each collider by its transform, to find the ones whose transforms moved;
    // kept between steps, as is the list of moved ones.
    std::unordered_multimap<const Transform*, ColliderState*> byTransform_;
    std::vector<const Transform*> movedTransforms_;
    std::vector<ColliderState*> under_;
    // Row a, bit b: layers a and b collide.
    std::array<LayerMask, 32> layerMatrix_;
    ContactReporter contacts_;
};

}  // namespace engine
