/*
 * Turns Bullet's ray results into RaycastHits in the caller's vector, which is held by reference
 * and must outlive the collector. The constructor sets the coarse group filter, needsCollision
 * then drops objects with no acceptable collider, and addSingleResult judges the collider that was
 * struck. Both later stages use Accepts, so the early skip cannot disagree with the final
 * decision.
 */
#include "engine/physics/RayCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;
// Bullet marks a hit on a compound's convex child with part -1 and the child
// index in m_triangleIndex; a hit on a mesh carries its triangle instead.
constexpr int kCompoundChildPart = -1;
constexpr int kUnknownChild = -1;

// Part -1 with index 2 gives child 2; part 0 with triangle 7 gives kUnknownChild, so a triangle
// number is not taken for a child index.
int ChildIndex(const btCollisionWorld::LocalRayResult& result) {
    const btCollisionWorld::LocalShapeInfo* info = result.m_localShapeInfo;
    return info && info->m_shapePart == kCompoundChildPart ? info->m_triangleIndex : kUnknownChild;
}

}  // namespace

RayCollector::RayCollector(btVector3 from, btVector3 to, LayerMask mask, QueryTriggerInteraction triggers,
                           bool nearestOnly, std::vector<RaycastHit>& hits, const ColliderFilter* only)
    : from_(from), to_(to), mask_(mask), triggers_(triggers), nearestOnly_(nearestOnly), hits_(hits), only_(only) {
    hits_.clear();
    m_collisionFilterGroup = PhysicsWorldImpl::kSolidGroup;
    m_collisionFilterMask = triggers == QueryTriggerInteraction::Ignore ? PhysicsWorldImpl::kSolidsOnlyMask
                                                                        : btBroadphaseProxy::AllFilter;
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btCollisionObject& object = *result.m_collisionObject;
    Collider* collider = PhysicsWorldImpl::ColliderOf(object, ChildIndex(result));
    // Returning the fraction unchanged keeps a rejected collider from hiding whatever lies behind
    // it.
    if (!collider || !Accepts(*collider)) return m_closestHitFraction;
    const btScalar fraction = result.m_hitFraction;
    // The closest fraction starts at 1, so the empty check lets in a first hit exactly at the
    // ray's end. On a tie the earlier hit stays.
    if (nearestOnly_ && !hits_.empty() && fraction >= m_closestHitFraction) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // A fraction of 0.25 on a 10 m ray gives a distance of 2.5.
    const RaycastHit hit{collider, collider->attachedRigidbody(), FromBt(from_.lerp(to_, fraction)),
                         FromBt(normal.normalized()), fraction * (to_ - from_).length()};
    // The base class's hasHit() looks at this pointer.
    m_collisionObject = &object;
    // The fraction stays untouched here so farther hits still arrive; they are stored in the order
    // reported, not by distance.
    if (!nearestOnly_) {
        hits_.push_back(hit);
        return m_closestHitFraction;
    }
    hits_.assign(1, hit);
    m_closestHitFraction = fraction;
    return fraction;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    // What addSingleResult would drop anyway is not worth Bullet's shape test.
    return AnyAccepted(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool RayCollector::AnyAccepted(const btCollisionObject& object) const {
    // One acceptable child keeps the whole compound in; addSingleResult then judges the child
    // actually hit.
    if (object.getUserIndex() == PhysicsWorldImpl::kBodyObjectTag) {
        const auto& children = static_cast<const PhysicsBody*>(object.getUserPointer())->children();
        return std::any_of(children.begin(), children.end(), [this](const Collider* child) { return Accepts(*child); });
    }
    const Collider* collider = PhysicsWorldImpl::ColliderOf(object, kUnknownChild);
    return collider && Accepts(*collider);
}

bool RayCollector::Accepts(const Collider& collider) const {
    const int layer = collider.gameObject().layer;
    // The range check comes first, so LayerBit only gets 0 to 31.
    if (layer < 0 || layer >= kLayerCount || layer == kIgnoreRaycastLayer) return false;
    if (!(mask_ & LayerBit(layer))) return false;
    if (only_ && !(*only_)(collider)) return false;
    return !collider.isTrigger() || triggers_ == QueryTriggerInteraction::Collide;
}

}  // namespace engine
