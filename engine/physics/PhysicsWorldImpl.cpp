#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/MovingOnlyWorld.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {
namespace {

// Equals the number of bits in a LayerMask, so a layer below it is a valid shift for LayerBit and
// a valid row of layerMatrix_.
constexpr int kLayerCount = 32;
constexpr float kDefaultFriction = 0.6f;
// Bullet's defaults (0.8 m/s, 1 rad/s) put a slowly rolling bus to sleep.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;
// Inertia of a body with no colliders: a solid 1 m ball, per kg.
constexpr float kBareInertiaPerKg = 0.1f;
// Metres a kinematic body's broadphase box spares on each side (RefileKinematic).
constexpr float kKinematicSlack = 2;

// What the pair filter needs to know about one side.
struct Side {
    int layer = 0;
    // The Rigidbody this side belongs to, or null for a collider that has none.
    const Rigidbody* body = nullptr;
    bool movedByPhysics = false;
    bool trigger = false;
};

// A layer of 40 is treated as 31 and one of -1 as 0, which keeps the matrix lookups in range.
int LayerOf(const GameObject& object) { return std::clamp(object.layer, 0, kLayerCount - 1); }

// The user index says what the user pointer points at, so it is tested before the cast. An object
// with neither tag gives nullopt.
std::optional<Side> Describe(const btCollisionObject& object) {
    if (object.getUserIndex() == PhysicsWorldImpl::kBodyObjectTag) {
        const Rigidbody& body = static_cast<const PhysicsBody*>(object.getUserPointer())->owner();
        // A body's own object holds solids alone, since ShapeBody gives triggers separate objects,
        // so trigger is false here.
        return Side{LayerOf(body.gameObject()), &body, !body.isKinematic(), false};
    }
    if (object.getUserIndex() == PhysicsWorldImpl::kColliderObjectTag) {
        const auto* state = static_cast<const ColliderState*>(object.getUserPointer());
        return Side{LayerOf(state->collider.gameObject()), state->owner, false, state->collider.isTrigger()};
    }
    return std::nullopt;
}

// Bullet's usual group and mask test, which installing a filter callback replaces; it is kept for
// objects Describe does not know.
bool DefaultFilter(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) && (b.m_collisionFilterGroup & a.m_collisionFilterMask);
}

// Contacts use the mean of both surfaces, not Bullet's product, so two
// default surfaces grip like one.
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) / 2;
}

// Restitutions of 0 and 0.5 meet at 0.25, where a product would give 0.
btScalar MeanRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) / 2;
}

// The centre goes through the whole transform, scale included, so a collider with an offset centre
// moves when its object turns or is scaled.
PhysicsPose ColliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return {t.TransformPoint(collider.center()), t.rotation()};
}

PhysicsPose TransformPose(const Transform& t) { return {t.position(), t.rotation()}; }

bool MovedByPhysics(const Rigidbody* owner) { return owner && !owner->isKinematic(); }

// Where a solid collider sits in its body's compound: relative to the
// body's origin pose, shifted by the centre of mass.
btTransform ChildLocal(const Collider& collider, const PhysicsPose& origin, Vector3 centerOfMass) {
    const Quaternion toLocal = origin.rotation.Inverse();
    const PhysicsPose pose = ColliderPose(collider);
    return btTransform(ToBt(toLocal * pose.rotation), ToBt(toLocal * (pose.position - origin.position) - centerOfMass));
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(
          std::make_unique<MovingOnlyWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())),
      rays_(*broadphase_) {
    world_->setGravity({0, PhysicsWorld::kDefaultGravity, 0});
    // Static objects keep their bounds until we move them (SyncCollider).
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(this);
    layerMatrix_.fill(kAllLayers);
    gCalculateCombinedFrictionCallback = MeanFriction;
    gCalculateCombinedRestitutionCallback = MeanRestitution;
}

// Walks from the back, because a removal shrinks the array and may move its last entry into the
// gap.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Bullet objects must leave the world before they are freed.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

btRigidBody* PhysicsWorldImpl::RigidBodyOf(const Rigidbody& body) const {
    return body.body() ? &body.body()->rigid() : nullptr;
}

// The child index matters for a compound alone; a standalone object stands for a single collider.
Collider* PhysicsWorldImpl::ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kBodyObjectTag)
        return static_cast<const PhysicsBody*>(object.getUserPointer())->ChildAt(childIndex);
    if (object.getUserIndex() == kColliderObjectTag)
        return &static_cast<const ColliderState*>(object.getUserPointer())->collider;
    return nullptr;
}

// For a standalone object this is the body that carries it, or null when it is static.
Rigidbody* PhysicsWorldImpl::RigidbodyOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObjectTag)
        return &static_cast<const PhysicsBody*>(object.getUserPointer())->owner();
    if (object.getUserIndex() == kColliderObjectTag)
        return static_cast<const ColliderState*>(object.getUserPointer())->owner;
    return nullptr;
}

void PhysicsWorldImpl::Step(float dt) {
    SyncFromTransforms();
    // With zero substeps Bullet advances once by exactly dt, without splitting it or
    // interpolating.
    world_->stepSimulation(dt, 0);
    staticTree_.AfterStep(*broadphase_);
    WriteBackBodies();
    // Reports go out after the write-back, so the components called see transforms that already
    // hold this step's result.
    contacts_.Gather(*dispatcher_);
    contacts_.Deliver();
}

// Claims the colliders whose attachedRigidbody is now this body from whatever held them, then
// builds its compound. The body must already have its PhysicsBody, which RebuildBody dereferences.
void PhysicsWorldImpl::Add(Rigidbody& body) {
    bodies_.push_back(&body);
    std::vector<Rigidbody*> abandoned;
    // Only colliders on the body's object or below it can be its own: a car
    // joining the traffic asks a few, not every collider in the city.
    under_.clear();
    CollidersUnder(body.gameObject(), under_);
    for (ColliderState* state : under_) {
        // Passes over colliders already owned and those that answer to another body lower in the
        // hierarchy.
        if (state->owner == &body || state->collider.attachedRigidbody() != &body) continue;
        if (state->standalone()) {
            // The static object goes away; ShapeBody will make the collider a compound child, or
            // give a trigger a new object that follows the body.
            TakeOutStandalone(*state->object);
            state->object.reset();
        } else if (state->owner) {
            abandoned.push_back(state->owner);
        }
        state->owner = &body;
    }
    // The abandoned compounds still point at the moved shapes: rebuild them first.
    std::sort(abandoned.begin(), abandoned.end());
    // A body that lost three colliders is listed three times but needs rebuilding once; sorting
    // puts the repeats side by side for unique.
    abandoned.erase(std::unique(abandoned.begin(), abandoned.end()), abandoned.end());
    for (Rigidbody* previous : abandoned) RebuildBody(*previous);
    RebuildBody(body);
}

void PhysicsWorldImpl::CollidersUnder(const GameObject& object, std::vector<ColliderState*>& found) const {
    // Several colliders can sit on one transform, hence a range. Results are appended, so the
    // caller empties the list first.
    const auto [first, last] = byTransform_.equal_range(&object.transform());
    for (auto entry = first; entry != last; ++entry) found.push_back(entry->second);
    for (const GameObject* child : object.children()) CollidersUnder(*child, found);
}

void PhysicsWorldImpl::Remove(Rigidbody& body, PhysicsBody& leaving) {
    world_->removeRigidBody(&leaving.rigid());
    std::erase(bodies_, &body);
    // An empty compound replaces the old one before the loop rebuilds the shapes it pointed at.
    leaving.SetShape(std::make_unique<btCompoundShape>(), {});
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderState& state = *colliders_[i];
        // The collider goes to the next body it is attached to, or becomes static when there is
        // none.
        if (state.owner == &body) Reattach(state, state.collider.attachedRigidbody());
    }
}

void PhysicsWorldImpl::Add(Collider& collider) {
    if (Find(collider)) return;
    // Held by pointer so a state's address survives growth of the vector: byTransform_ and
    // Bullet's user pointers both keep it.
    colliders_.push_back(std::make_unique<ColliderState>(collider));
    ColliderState& state = *colliders_.back();
    byTransform_.emplace(&state.transform, &state);
    Reattach(state, collider.attachedRigidbody());
}

void PhysicsWorldImpl::Remove(Collider& collider) {
    const auto found = std::find_if(colliders_.begin(), colliders_.end(),
                                    [&](const auto& state) { return &state->collider == &collider; });
    if (found == colliders_.end()) return;
    // The state leaves the list first, so RebuildBody below does not add it again, but it lives to
    // the end of the function because the old compound points at its shape until then.
    const std::unique_ptr<ColliderState> state = std::move(*found);
    colliders_.erase(found);
    const auto [first, last] = byTransform_.equal_range(&state->transform);
    // Other colliders on the same transform have entries under the same key, so the entry is
    // matched by its state.
    byTransform_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == state.get(); }));
    contacts_.Forget(collider);
    if (state->standalone()) {
        // Must come before the removal, which discards the contact manifolds this search reads.
        WakeBodiesTouching(*state->object);
        // An owner whose PhysicsBody has already been taken has no compound to rebuild.
        TakeOutStandalone(*state->object);
    } else if (state->owner && state->owner->body())
        RebuildBody(*state->owner);
}

void PhysicsWorldImpl::Rebuild(Collider& collider) {
    // Reattaching to the same owner builds the shape and object afresh; an unregistered collider
    // is ignored.
    if (ColliderState* state = Find(collider)) Reattach(*state, state->owner);
}

ColliderState* PhysicsWorldImpl::Find(const Collider& collider) const {
    for (const auto& state : colliders_)
        if (&state->collider == &collider) return state.get();
    return nullptr;
}

// The single route by which a registered collider changes owner or is built anew: drop the
// standalone object, release the old compound, then join the new owner or stand alone.
void PhysicsWorldImpl::Reattach(ColliderState& state, Rigidbody* owner) {
    Rigidbody* previous = state.owner;
    // Taken before the object is reset, since afterwards a former standalone collider would look
    // like a compound child.
    const bool wasChild = previous && !state.standalone();
    if (state.standalone()) {
        TakeOutStandalone(*state.object);
        state.object.reset();
    }
    state.owner = owner;
    // The previous compound still points at the old shape: rebuild it first.
    if (wasChild && previous != owner && previous->body()) RebuildBody(*previous);
    if (owner) {
        RebuildBody(*owner);
        return;
    }
    ShapeBuilder::Build(state, false);
    AddStandalone(state);
}

void PhysicsWorldImpl::AddStandalone(ColliderState& state) {
    if (!state.shape) return;
    const Collider& collider = state.collider;
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, state.shape.get());
    info.m_friction = collider.friction();
    info.m_restitution = collider.restitution();
    state.object = std::make_unique<btRigidBody>(info);
    btRigidBody& object = *state.object;
    object.setUserPointer(&state);
    object.setUserIndex(kColliderObjectTag);
    if (collider.isTrigger())
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (state.owner) {
        // Carried by its body's transform, which physics may move every step.
        object.setCollisionFlags((object.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    }
    state.lastPose = ColliderPose(collider);
    object.setWorldTransform(ToBt(state.lastPose));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    world_->addRigidBody(&object, collider.isTrigger() ? kTriggerGroup : kStaticGroup, btBroadphaseProxy::AllFilter);
    staticTree_.StaticObjectAddedOrRemoved();
}

// Tells staticTree_ of the departure, as AddStandalone does of the arrival.
void PhysicsWorldImpl::TakeOutStandalone(btRigidBody& object) {
    world_->removeRigidBody(&object);
    staticTree_.StaticObjectAddedOrRemoved();
}

void PhysicsWorldImpl::RebuildBody(Rigidbody& body) {
    PhysicsBody& state = *body.body();
    btRigidBody& rigid = state.rigid();
    // Bullet files a body by its flags and bounds as it is added, so shape and kind are changed
    // while it is out of the world.
    if (rigid.isInWorld()) world_->removeRigidBody(&rigid);
    const PhysicsPose origin = TransformPose(body.transform());
    // Set before ShapeBody and CenterOfMassPose, which both scale the centre of mass by it.
    state.lastScale = body.transform().lossyScale();
    ShapeBody(body, origin);
    // Follows ShapeBody because the inertia is computed from the new compound.
    SetMassAndKind(body);
    const btTransform centerOfMass = state.CenterOfMassPose(origin);
    rigid.setWorldTransform(centerOfMass);
    rigid.setInterpolationWorldTransform(centerOfMass);
    state.motion().m_graphicsWorldTrans = centerOfMass;
    state.lastPose = origin;
    // The transform's current pose has just been taken over, so SyncBody need not push it again.
    state.syncedVersion = body.transform().version();
    world_->addRigidBody(&rigid, body.isKinematic() ? kStaticGroup : kSolidGroup, btBroadphaseProxy::AllFilter);
    // Comes after addRigidBody, which hands a dynamic body the world's gravity and would undo a
    // useGravity of false on a new body.
    state.ApplySettings(world_->getGravity());
}

// The compound of the body's solid colliders, each placed relative to the
// centre of mass; the body's triggers get objects of their own.
void PhysicsWorldImpl::ShapeBody(Rigidbody& body, const PhysicsPose& origin) {
    PhysicsBody& state = *body.body();
    const Vector3 centerOfMass = body.centerOfMass().Scaled(state.lastScale);
    const bool moved = MovedByPhysics(&body);
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<Collider*> children;
    float friction = 0;
    float restitution = 0;
    for (auto& collider : colliders_) {
        if (collider->owner != &body) continue;
        if (collider->collider.isTrigger()) {
            if (!collider->standalone()) {
                ShapeBuilder::Build(*collider, moved);
                AddStandalone(*collider);
            }
            continue;
        }
        ShapeBuilder::Build(*collider, moved);
        if (!collider->shape) continue;
        compound->addChildShape(ChildLocal(collider->collider, origin, centerOfMass), collider->shape.get());
        children.push_back(&collider->collider);
        friction += collider->collider.friction();
        restitution += collider->collider.restitution();
    }
    const auto count = static_cast<float>(children.size());
    state.rigid().setFriction(children.empty() ? kDefaultFriction : friction / count);
    state.rigid().setRestitution(children.empty() ? 0 : restitution / count);
    state.SetShape(std::move(compound), std::move(children));
}

void PhysicsWorldImpl::SetMassAndKind(Rigidbody& body) {
    btRigidBody& rigid = body.body()->rigid();
    const float mass = body.isKinematic() ? 0 : body.mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && rigid.getCollisionShape()->isCompound() &&
        static_cast<const btCompoundShape*>(rigid.getCollisionShape())->getNumChildShapes() > 0)
        rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    else if (mass > 0)
        inertia.setValue(mass * kBareInertiaPerKg, mass * kBareInertiaPerKg, mass * kBareInertiaPerKg);
    rigid.setMassProps(mass, inertia);
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    rigid.forceActivationState(body.isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    rigid.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    rigid.updateInertiaTensor();
}

// Pushes without comparing against lastPose, unlike SyncBody.
void PhysicsWorldImpl::TakeOverPose(Rigidbody& body) { PushPose(body, TransformPose(body.transform())); }

void PhysicsWorldImpl::PushPose(Rigidbody& body, const PhysicsPose& pose) {
    PhysicsBody& state = *body.body();
    btRigidBody& rigid = state.rigid();
    const btTransform centerOfMass = state.CenterOfMassPose(pose);
    rigid.setWorldTransform(centerOfMass);
    if (body.isKinematic()) {
        // Bullet derives the platform's velocity from the motion state, so
        // friction carries what rides on it.
        state.motion().m_graphicsWorldTrans = centerOfMass;
        RefileKinematic(rigid);
    } else {
        // A dynamic body is teleported: the interpolation pose jumps with it and its velocity is
        // kept.
        rigid.setInterpolationWorldTransform(centerOfMass);
        rigid.activate(true);
        // Refreshed at once, so that queries made before the next step find the body in its new
        // place.
        world_->updateSingleAabb(&rigid);
    }
    state.lastPose = pose;
    state.syncedVersion = body.transform().version();
}

// Re-filing a moved box in the broadphase looks for its new neighbours among
// everything in the world. A kinematic body moved every step (a traffic car)
// is filed with kKinematicSlack to spare and re-filed only once it leaves
// that room; meanwhile Bullet's own bounds update finds its tight box inside.
void PhysicsWorldImpl::RefileKinematic(btRigidBody& rigid) {
    // The cast holds because the constructor makes the broadphase a btDbvtBroadphase. The handle
    // is null while the body is out of the world.
    auto* proxy = static_cast<btDbvtProxy*>(rigid.getBroadphaseHandle());
    if (!proxy) return;
    btVector3 min;
    btVector3 max;
    rigid.getCollisionShape()->getAabb(rigid.getWorldTransform(), min, max);
    // The contact threshold, as Bullet pads every box.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
    if (proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) return;
    // Threshold aside, a box spanning x from 0 to 1 is first filed as -2 to 3, then given back its
    // bounds of 0 to 1.
    const btVector3 slack(kKinematicSlack, kKinematicSlack, kKinematicSlack);
    broadphase_->setAabb(proxy, min - slack, max + slack, dispatcher_.get());
    // Then its true bounds, which now lie inside: queries read them.
    broadphase_->setAabb(proxy, min, max, dispatcher_.get());
}

void PhysicsWorldImpl::SyncFromTransforms() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    // Most colliders never move: only those whose transforms announced a move
    // are looked at, and on most steps none did.
    movedTransforms_.clear();
    Transform::TakeMoved(movedTransforms_);
    for (const Transform* transform : movedTransforms_) {
        const auto [first, last] = byTransform_.equal_range(transform);
        // Reattaching changes owners and objects but not byTransform_, so the range stays valid
        // during the loop.
        for (auto entry = first; entry != last; ++entry) SyncCollider(*entry->second);
    }
}

void PhysicsWorldImpl::SyncBody(Rigidbody& body) {
    PhysicsBody& state = *body.body();
    const Transform& transform = body.transform();
    if (transform.version() != state.syncedVersion) {
        // Scale is built into the shapes and their offsets, so a new scale needs a rebuild where a
        // move needs just a new pose.
        if (transform.lossyScale() != state.lastScale) {
            RebuildBody(body);
        } else {
            const PhysicsPose pose = TransformPose(transform);
            // The version can change while the pose ends up the same; then nothing is pushed and a
            // sleeping body stays asleep.
            if (pose != state.lastPose) PushPose(body, pose);
            state.syncedVersion = transform.version();
        }
    }
    // Read after any rebuild and before the solver changes them, so reports can give the speeds
    // the bodies met with.
    state.preStepLinear = state.rigid().getLinearVelocity();
    state.preStepAngular = state.rigid().getAngularVelocity();
}

void PhysicsWorldImpl::SyncCollider(ColliderState& state) {
    Rigidbody* owner = state.collider.attachedRigidbody();
    if (owner != state.owner) {
        Reattach(state, owner);
        return;
    }
    if (!state.standalone()) {
        SyncChild(state);
        return;
    }
    if (state.transform.lossyScale() != state.lastScale) {
        Reattach(state, owner);
        return;
    }
    const PhysicsPose pose = ColliderPose(state.collider);
    if (pose == state.lastPose) return;
    state.object->setWorldTransform(ToBt(pose));
    world_->updateSingleAabb(state.object.get());
    state.lastPose = pose;
}

// A solid collider whose transform moved: most ride along with their body,
// but a part turned on its body (a bus's rear section) moves in the compound.
void PhysicsWorldImpl::SyncChild(ColliderState& state) {
    if (!state.owner || !state.owner->body()) return;
    Rigidbody& body = *state.owner;
    // On the body's own object it cannot move relative to it.
    if (&state.transform == &body.transform()) return;
    PhysicsBody& physics = *body.body();
    const Vector3 centerOfMass = body.centerOfMass().Scaled(physics.lastScale);
    if (!physics.MoveChild(state.collider, ChildLocal(state.collider, TransformPose(body.transform()), centerOfMass)))
        return;
    world_->updateSingleAabb(&physics.rigid());
}

void PhysicsWorldImpl::WriteBackBodies() {
    for (Rigidbody* body : bodies_) {
        // Kinematic bodies follow their transforms, so nothing flows back from them.
        if (body->isKinematic()) continue;
        PhysicsBody& state = *body->body();
        // A sleeping body has not moved, and leaving its transform alone keeps the version
        // unchanged.
        if (!state.rigid().isActive()) continue;
        const PhysicsPose pose = state.OriginPose(state.rigid().getWorldTransform());
        Transform& transform = body->transform();
        transform.SetPosition(pose.position);
        transform.SetRotation(pose.rotation);
        // Read back, so rounding in the parent chain does not look like a move.
        state.lastPose = TransformPose(transform);
        // The two setters above moved the version on; recording it spares the next SyncBody a
        // comparison of poses.
        state.syncedVersion = transform.version();
    }
}

// Ignoring needs a pair that collides now, and restoring needs one that does not; in both cases
// LayersCollide equals ignore. When they differ, the matrix already says what is asked.
void PhysicsWorldImpl::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    // Scenes set their layers each time they load: refiltering every pair is for a change only.
    if (LayersCollide(a, b) != ignore) return;
    if (ignore) {
        // Both rows change so the matrix stays symmetric: for layers 2 and 5, row 2 loses bit 5
        // and row 5 loses bit 2.
        layerMatrix_[a] &= ~LayerBit(b);
        layerMatrix_[b] &= ~LayerBit(a);
    } else {
        layerMatrix_[a] |= LayerBit(b);
        layerMatrix_[b] |= LayerBit(a);
    }
    // Existing pairs were filtered with the old matrix.
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    // Refreshing makes a new proxy for the object, which sends its overlaps through
    // needBroadphaseCollision again.
    for (int i = 0; i < objects.size(); ++i) world_->refreshBroadphaseProxy(objects[i]);
}

void PhysicsWorldImpl::SetGravity(Vector3 gravity) {
    // Bullet only passes new gravity to awake bodies.
    world_->setGravity(ToBt(gravity));
    for (Rigidbody* body : bodies_) {
        // Passes the new gravity to bodies that use it and zero to the rest.
        body->body()->ApplySettings(world_->getGravity());
        // Without force, activate leaves kinematic bodies as they are.
        body->body()->rigid().activate();
    }
}

// Bullet does not wake a sleeping body whose support leaves the world.
void PhysicsWorldImpl::WakeBodiesTouching(const btCollisionObject& leaving) {
    // A manifold can exist before its pair has a contact point, so a close neighbour may be woken
    // too.
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        if (a == &leaving) const_cast<btCollisionObject*>(b)->activate();
        if (b == &leaving) const_cast<btCollisionObject*>(a)->activate();
    }
}

// Reading row a is enough because both rows are kept alike. Both layers must be within 0 to 31, as
// LayerOf and IgnoreLayerCollision ensure.
bool PhysicsWorldImpl::LayersCollide(int a, int b) const { return (layerMatrix_[a] & LayerBit(b)) != 0; }

bool PhysicsWorldImpl::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto a = Describe(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const auto b = Describe(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return DefaultFilter(*proxy0, *proxy1);
    // A body does not meet its own triggers. The null test matters: two colliders without a body
    // would otherwise count as one.
    if (a->body && a->body == b->body) return false;
    if (!LayersCollide(a->layer, b->layer)) return false;
    // A dynamic body meets solids and triggers alike, whether or not the other side has a body.
    if (a->movedByPhysics || b->movedByPhysics) return true;
    // Otherwise a trigger has to be involved and one side must have a body: a kinematic body in a
    // static trigger is kept, while two static colliders or a kinematic body against a wall are
    // dropped.
    return (a->trigger || b->trigger) && (a->body || b->body);
}

}  // namespace engine
