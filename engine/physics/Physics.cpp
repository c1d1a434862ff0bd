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

std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers, bool nearestOnly) {
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3::zero() || !(maxDistance > 0)) return {};
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * std::min(maxDistance, kMaxRayDistance));
    RayCollector collector(from, to, mask, triggers, nearestOnly);
    PhysicsWorld::Get().impl().world().rayTest(from, to, collector);
    std::vector<RaycastHit> hits = std::move(collector.hits());
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggerInteraction triggers) {
    const std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    return Cast(origin, direction, maxDistance, mask, triggers, false);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().impl().IgnoreLayerCollision(a, b, ignore);
}

Vector3 Physics::gravity() { return FromBt(PhysicsWorld::Get().impl().world().getGravity()); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Get().impl().SetGravity(gravity); }

}  // namespace engine
