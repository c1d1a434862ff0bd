/*
 * Judges the bus once on entry, with a small margin: at a limit of 50, 50.005 km/h still follows
 * the rule and 50.02 breaks it.
 */
#include "driving/SpeedChecker.h"

#include "driving/RuleZone.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace driving {

void SpeedChecker::OnTriggerEnter(engine::Collider& other) {
    if (!RuleZone::IsPlayer(other)) return;
    RuleZone::Tell(Message,
                   RuleZone::PlayerKmh() <= Speed + kReadoutTolerance ? RuleZone::kFollowedRule : RuleZone::kBrokeRule);
    if (auto* zone = gameObject().GetComponent<engine::BoxCollider>()) zone->SetEnabled(false);
}

}  // namespace driving
