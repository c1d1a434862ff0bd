/*
 * Ends the intro in a fixed order, handing over to play before hiding the character, then
 * schedules the traffic.
 */
#include "utilities/Helper.h"

#include "engine/core/GameObject.h"
#include "utilities/LowEndChecker.h"

namespace utilities {

void Helper::OnEnable() {
    if (endOfCinematics) endOfCinematics();
    if (character) character->SetActive(false);
    const LowEndChecker* checker = LowEndChecker::instance.get();
    // With no checker present the device counts as capable, so traffic still starts.
    if (checker && checker->islow_end) return;
    Invoke(
        "delay_start_traffic", [this] { delay_start_traffic(); }, kTrafficDelaySeconds);
}

void Helper::delay_start_traffic() {
    if (traffic_spawner) traffic_spawner->SetActive(true);
}

}  // namespace utilities
