/*
 * Runs one boarding stop: Start gives the passengers their destination but keeps them standing,
 * and the bus's first entry holds it, sets them walking and starts two routines. One routine hides
 * those who arrive; the other ends the hold and switches on NextPoint.
 */
#include "driving/Sitting_Script.h"

#include "driving/BusHold.h"
#include "engine/core/Transform.h"

namespace driving {

void Sitting_Script::Start() {
    if (!Destination) return;
    for (const auto& passenger : Passengers) {
        if (!passenger) continue;
        passenger->SetDestination(Destination->transform().position());
        passenger->SetStopped(true);
    }
}

void Sitting_Script::OnTriggerEnter(engine::Collider& other) {
    // served_ lets the stop work only once, so a second entry cannot start another pair of
    // routines.
    if (served_ || !BusHold::IsPlayer(other)) return;
    served_ = true;
    BusHold::Hold(transform());
    for (const auto& passenger : Passengers)
        if (passenger) passenger->SetStopped(false);
    Co = StartRoutine(ArrivalPoll());
    StartRoutine(ReleaseLater());
}

engine::Routine Sitting_Script::ArrivalPoll() {
    for (;;) {
        co_await engine::WaitRealtime{kPollSeconds};
        BoardArrived();
    }
}

void Sitting_Script::BoardArrived() {
    if (!Destination) return;
    const engine::Vector3 spot = Destination->transform().position();
    for (const auto& passenger : Passengers) {
        if (!passenger) continue;
        if (engine::Vector3::Distance(passenger->transform().position(), spot) < kBoardingDistance)
            passenger->gameObject().SetActive(false);
    }
}

engine::Routine Sitting_Script::ReleaseLater() {
    co_await engine::WaitSeconds{kHoldSeconds};
    // ArrivalPoll loops without end, so it must be stopped here; passengers still walking are no
    // longer hidden.
    StopRoutine(Co);
    BusHold::Release(gameObject());
    BusHold::Activate(NextPoint);
}

}  // namespace driving
