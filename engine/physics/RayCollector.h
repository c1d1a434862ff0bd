#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Collects the ray's hits on colliders that pass the layer mask and the
// trigger rule; kIgnoreRaycastLayer never passes. With nearestOnly it keeps
// only the nearest and lets Bullet prune everything farther.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // The hits go into `hits`, which is cleared first and keeps its storage.
    // With `only`, only colliders that pass it are hits. Objects none of whose
    // colliders could be a hit are skipped before Bullet tests their shapes.
    RayCollector(btVector3 from, btVector3 to, LayerMask mask, QueryTriggerInteraction triggers, bool nearestOnly,
                 std::vector<RaycastHit>& hits, const ColliderFilter* only = nullptr);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

private:
    bool Accepts(const Collider& collider) const;
    bool AnyAccepted(const btCollisionObject& object) const;

    btVector3 from_;
    btVector3 to_;
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    bool nearestOnly_;
    std::vector<RaycastHit>& hits_;
    const ColliderFilter* only_;
};

}  // namespace engine
