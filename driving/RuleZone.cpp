/*
 * Helpers shared by the zone components: they recognise the player by tag, pass a sentence to the
 * banner and read the bus's speed.
 */
#include "driving/RuleZone.h"

#include "driving/Gameplay.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {

bool RuleZone::IsPlayer(const engine::Collider& other) { return other.gameObject().tag == kPlayerTag; }

void RuleZone::Tell(const engine::Ref<engine::Text>& banner, std::string_view sentence) {
    if (banner) banner->text = sentence;
    // Independent of the banner: the notification is shown even if no text was written.
    if (auto* level = Gameplay::instance.get()) level->ShowNotification();
}

float RuleZone::PlayerKmh() {
    const auto* bus = engine::Vehicle::ActivePlayer();
    return bus ? bus->speed() : 0;
}

}  // namespace driving
