#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Collects the ray's hits on colliders that pass the layer mask and the
// trigger rule; kIgnoreRaycastLayer never passes. With nearestOnly it keeps
// only the nearest and lets Bullet prune everything farther.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // The hits go into `hits`, which is cleared first and keeps its storage.
    RayCollector(btVector3 from, btVector3 to, LayerMask mask, QueryTriggerInteraction triggers,
                 bool nearestOnly, std::vector<RaycastHit>& hits);

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;


private:
    bool Accepts(const Collider& collider) const;

    btVector3 from_;
    btVector3 to_;
    LayerMask mask_;
    QueryTriggerInteraction triggers_;
    bool nearestOnly_;
    std::vector<RaycastHit>& hits_;
};

}  // namespace engine
