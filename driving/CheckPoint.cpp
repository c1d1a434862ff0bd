/*
 * Passes the route on to the next point when the player's bus enters, then switches itself off.
 */
#include "driving/CheckPoint.h"

#include "driving/BusHold.h"
#include "driving/Gameplay.h"

namespace driving {

void CheckPoint::OnTriggerEnter(engine::Collider& other) {
    // The active check keeps a gate already switched off from handing on twice.
    if (!BusHold::IsPlayer(other) || !gameObject().activeInHierarchy()) return;
    BusHold::Activate(NextPoint);
    auto* controller = Gameplay::instance.get();
    if (controller && controller->BtnClickSource && Clip) controller->BtnClickSource->PlayOneShot(Clip);
    gameObject().SetActive(false);
}

}  // namespace driving
