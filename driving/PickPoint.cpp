/*
 * Stops the player's bus once, then after a timed wait releases it and activates the next point.
 */
#include "driving/PickPoint.h"

#include "driving/BusHold.h"

namespace driving {

void PickPoint::OnTriggerEnter(engine::Collider& other) {
    if (served_ || !BusHold::IsPlayer(other)) return;
    // Set before the wait, so re-entry cannot start a second hold.
    served_ = true;
    BusHold::Hold(transform());
    StartRoutine(ReleaseLater());
}

engine::Routine PickPoint::ReleaseLater() {
    co_await engine::WaitSeconds{kHoldSeconds};
    BusHold::Release(gameObject());
    BusHold::Activate(NextPoint);
}

}  // namespace driving
