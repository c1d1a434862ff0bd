/*
 * Judges a stop while the bus is inside, and a missed stop as it leaves along the zone's heading.
 */
#include "driving/StopChecker.h"

#include "driving/ApproachHeading.h"
#include "driving/RuleZone.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace driving {

void StopChecker::OnTriggerStay(engine::Collider& other) {
    if (!RuleZone::IsPlayer(other) || RuleZone::PlayerKmh() > kStoppedKmh + kReadoutTolerance) return;
    // Set before Judge switches the zone off, so an exit reported afterwards cannot add a second,
    // contrary verdict.
    IsStopped = true;
    Judge(RuleZone::kFollowedRule);
}

void StopChecker::OnTriggerExit(engine::Collider& other) {
    if (!RuleZone::IsPlayer(other) || IsStopped || !ApproachHeading::BusRunsAlong(transform())) return;
    Judge(RuleZone::kBrokeRule);
}

void StopChecker::Judge(const char* sentence) {
    RuleZone::Tell(texttype, sentence);
    if (auto* zone = gameObject().GetComponent<engine::BoxCollider>()) zone->SetEnabled(false);
}

}  // namespace driving
