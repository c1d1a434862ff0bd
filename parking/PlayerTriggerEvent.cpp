/*
 * Filters trigger entries by the player's tag, so other colliders do not set off the pad; without
 * a TriggersParking nothing happens.
 */
#include "parking/PlayerTriggerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/BusFactory.h"
#include "parking/TriggersParking.h"

namespace parking {

void PlayerTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != engine::BusFactory::kPlayerTag) return;
    if (auto* trigger = gameObject().GetComponent<TriggersParking>()) trigger->TriggerFunc();
}

}  // namespace parking
