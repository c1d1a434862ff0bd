/*
 * Runs one scripted step of a level, picked by `parkingTrigger`. Platform values start an
 * animation at once, take the driver's controls away and leave the timed clean-up to a routine.
 * Handing control back is a separate step with its own value, since the platform path never
 * restores it. The bus is looked up afresh at each use, so a level without an active player
 * vehicle skips those parts.
 */
#include "parking/TriggersParking.h"

#include "engine/core/Transform.h"
#include "engine/vehicle/Vehicle.h"
#include "parking/GamePlay_Manager.h"

namespace parking {

const char* TriggersParking::AnimationTrigger(ParkingTriggers value) {
    switch (value) {
        case ParkingTriggers::top: return "top";
        case ParkingTriggers::bottom: return "bottom";
        case ParkingTriggers::front: return "front";
        case ParkingTriggers::frontFrwd: return "topFrwd";
        // `TriggerFunc` sends neither value to `MovePlatform`, so this empty name doesn't reach
        // the animator.
        case ParkingTriggers::controlsBtnsTrue:
        case ParkingTriggers::child: return "";
    }
    return "";
}

void TriggersParking::TriggerFunc() {
    switch (parkingTrigger) {
        case ParkingTriggers::top:
        case ParkingTriggers::bottom:
        case ParkingTriggers::front:
        case ParkingTriggers::frontFrwd: MovePlatform(); return;
        case ParkingTriggers::controlsBtnsTrue: StartRoutine(Controls()); return;
        // Takes effect at once and starts no routine, so this object stays active.
        case ParkingTriggers::child: CarryBus(); return;
    }
}

void TriggersParking::MovePlatform() {
    if (animPlayer) animPlayer->SetTrigger(AnimationTrigger(parkingTrigger));
    ShowControls(false);
    StartRoutine(Barrier());
}

// Hiding the on-screen controls also takes the keys away, and the bus holds
// still, so it cannot be driven off a platform while it moves; an ended level
// keeps them away.
void TriggersParking::ShowControls(bool shown) {
    if (controlsBtn) controlsBtn->SetActive(shown);
    auto* bus = engine::Vehicle::ActivePlayer();
    if (!bus) return;
    const auto& manager = GamePlay_Manager::Instance;
    bus->canControl = shown && !(manager && manager->isGameFinished);
    // Returning control leaves the inputs untouched: the full brake set below stays until other
    // code overwrites it.
    if (shown) return;
    bus->throttleInput = 0;
    bus->steerInput = 0;
    bus->brakeInput = 1;
}

void TriggersParking::CarryBus() {
    auto* bus = engine::Vehicle::ActivePlayer();
    if (bus && elevator) bus->transform().SetParent(&elevator->transform());
}

// The blocker goes at 2.0 s, this object at 2.2 s.
engine::Routine TriggersParking::Barrier() {
    co_await engine::WaitSeconds{kBarrierSeconds};
    if (blockerCube) blockerCube->SetActive(false);
    co_await engine::WaitSeconds{kSelfOffSeconds};
    gameObject().SetActive(false);
}

engine::Routine TriggersParking::Controls() {
    co_await engine::WaitSeconds{kControlsSeconds};
    ShowControls(true);
    gameObject().SetActive(false);
    if (blockerCube1) blockerCube1->SetActive(true);
}

}  // namespace parking
