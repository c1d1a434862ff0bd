/*
 * Measures the distance to each checkpoint in list order and moves the object onto one that holds
 * the smallest entry in _distance.
 */
#include "driving/Respawn.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace driving {

void Respawn::Respawn_Player() {
    // New entries start at the largest float, so an unmeasured spot cannot win over a measured
    // one.
    if (_distance.size() < checkpoints.size()) _distance.resize(checkpoints.size(), std::numeric_limits<float>::max());
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (!checkpoints[i]) continue;
        const engine::Transform& spot = checkpoints[i]->transform();
        _distance[i] = engine::Vector3::Distance(transform().position(), spot.position());
        // The minimum includes the entry just written, so an equal distance passes the test.
        if (_distance[i] > *std::min_element(_distance.begin(), _distance.end())) continue;
        current_checkpoint = checkpoints[i];
        if (body) {
            body->MovePosition(spot.position());
            body->MoveRotation(spot.rotation());
        } else {
            transform().SetPosition(spot.position());
            transform().SetRotation(spot.rotation());
        }
    }
}

}  // namespace driving
