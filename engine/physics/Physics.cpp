/*
 * Answers ray casts and passes layer and gravity settings on to the physics world. The cast
 * functions share Cast, which fills a list of hits sorted by distance; Raycast takes the first
 * entry and the RaycastAll forms give the whole list.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RayCollector.h"

namespace engine {
namespace {

// Bullet's ray test needs a finite end point.
constexpr float kMaxRayDistance = 100000.0f;

void Cast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
          bool nearestOnly, std::vector<RaycastHit>& hits, const ColliderFilter* only = nullptr) {
    hits.clear();
    const Vector3 unit = direction.Normalized();
    // A direction without length, or a distance that is zero, negative or NaN, leaves the list
    // empty. The negated comparison is what catches NaN.
    if (unit == Vector3::zero() || !(maxDistance > 0)) return;
    const btVector3 from = ToBt(origin);
    // The direction is normalised first, so maxDistance is in world units whatever its length; an
    // infinite distance ends at kMaxRayDistance.
    const btVector3 to = ToBt(origin + unit * std::min(maxDistance, kMaxRayDistance));
    RayCollector collector(from, to, mask, triggers, nearestOnly, hits, only);
    PhysicsWorld::Get().impl().rays().Run(from, to, collector);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    // Kept between casts, so a cast every physics step allocates nothing.
    static std::vector<RaycastHit> nearest;
    // The shared list means casts must not run on two threads at once. On a miss `hit` keeps its
    // old value.
    Cast(origin, direction, maxDistance, mask, triggers, true, nearest);
    if (nearest.empty()) return false;
    hit = nearest.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Cast(origin, direction, maxDistance, mask, triggers, false, hits);
    return hits;
}

void Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& hits,
                         LayerMask mask, QueryTriggerInteraction triggers) {
    Cast(origin, direction, maxDistance, mask, triggers, false, hits);
}

void Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& hits,
                         const ColliderFilter& only, LayerMask mask, QueryTriggerInteraction triggers) {
    // The filter is passed by address and used only during this call, so a temporary will do.
    Cast(origin, direction, maxDistance, mask, triggers, false, hits, &only);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Applies in both directions; layers outside 0 to 31 are ignored.
    PhysicsWorld::Get().impl().IgnoreLayerCollision(a, b, ignore);
}

Vector3 Physics::gravity() { return FromBt(PhysicsWorld::Get().impl().world().getGravity()); }

// Also wakes every body, so that sleeping ones feel the change.
void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Get().impl().SetGravity(gravity); }

}  // namespace engine
