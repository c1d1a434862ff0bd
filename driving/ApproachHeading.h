#pragma once

namespace engine {
class Transform;
}

namespace driving {

// Whether the player's bus runs along a junction approach zone (a light's
// or a stop sign's), not against or across it: a bus turning out of the
// other lane swings its front over the oncoming approach, and leaving that
// is no passage of the junction to judge.
struct ApproachHeading {
    // Cosine of the largest angle between the bus and the approach.
    static constexpr float kAlong = 0.5f;

    static bool BusRunsAlong(const engine::Transform& zone);
};

}  // namespace driving
