#include "driving/Respawn.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {

void Respawn::Respawn_Player() {
    engine::GameObject* spot = LastReached();
    if (!spot) return;
    current_checkpoint = spot;
    const engine::Transform& pose = spot->transform();
    if (auto* bus = gameObject().GetComponent<engine::Vehicle>()) bus->Straighten();
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
        PlaceAtRest(*body, pose.position(), pose.rotation());
        return;
    }
    transform().SetPosition(pose.position());
    transform().SetRotation(pose.rotation());
}

// The point before the active one; with every point passed, the last.
engine::GameObject* Respawn::LastReached() const {
    if (checkpoints.empty()) return nullptr;
    engine::GameObject* reached = start.get();
    for (const auto& point : checkpoints) {
        if (!point) continue;
        if (point->activeSelf()) return reached;
        reached = point.get();
    }
    return reached;
}

// Placed while dynamic, the jump never counts as motion; kinematic bodies
// derive their speed from the way they moved.
void Respawn::PlaceAtRest(engine::Rigidbody& body, engine::Vector3 position, engine::Quaternion rotation) {
    const bool kinematic = body.isKinematic();
    if (kinematic) body.SetKinematic(false);
    body.Move(position, rotation);
    body.SetVelocity({});
    body.SetAngularVelocity({});
    if (kinematic) body.SetKinematic(true);
}

}  // namespace driving
