#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Which colliders a cast looks at; the rest are never tested at all.
using ColliderFilter = std::function<bool(const Collider&)>;

// Queries against the physics world as of its last step, and any collider
// enabled or body moved with MovePosition/MoveRotation since (a transform moved
// directly is seen from the next step). Colliders on kIgnoreRaycastLayer are never hit.
class Physics {
public:
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        LayerMask mask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              LayerMask mask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The same into `hits`, which keeps its storage: for casts made every step.
    static void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& hits,
                           LayerMask mask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The same, looking only at colliders that pass `only`: a cast for a few
    // kinds of object among many skips the cost of testing the others.
    static void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::vector<RaycastHit>& hits,
                           const ColliderFilter& only, LayerMask mask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Layers a and b pass through each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
