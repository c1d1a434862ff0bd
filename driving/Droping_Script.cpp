/*
 * Runs one stop where passengers leave, as a routine set off by the first touch of the player's
 * bus. The trigger holds the bus and shows the walkway, then the routine sends the passengers out
 * in turn, frees the bus and passes play on. A flag set at that first touch keeps later ones from
 * starting a second run.
 */
#include "driving/Droping_Script.h"

#include "driving/BusHold.h"
#include "driving/Gameplay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace driving {

void Droping_Script::OnTriggerEnter(engine::Collider& other) {
    if (served_ || !BusHold::IsPlayer(other)) return;
    served_ = true;
    BusHold::Hold(transform());
    if (Walkway) Walkway->gameObject().SetActive(true);
    // A short setup is only logged; the routine still runs and StepOut passes over what is not
    // there.
    if (Passengers.size() < static_cast<std::size_t>(kLeaving) || Destination.empty())
        engine::Log::Get().Write("[Droping_Script] " + gameObject().path() + ": " + std::to_string(Passengers.size()) +
                                 " passengers, " + std::to_string(Destination.size()) + " spots");
    StartRoutine(Drop());
}

engine::Routine Droping_Script::Drop() {
    co_await engine::WaitRealtime{kFirstSeconds};
    for (int k = 0; k < kLeaving; ++k) {
        StepOut(static_cast<std::size_t>(k));
        // The longer wait takes the place of the gap after the last passenger: 1.5 + 3 * 1.5 + 5 =
        // 11 s in all.
        co_await engine::WaitRealtime{k + 1 < kLeaving ? kBetweenSeconds : kLastWaitSeconds};
    }
    BusHold::Release(gameObject());
    if (Walkway) Walkway->Close();
    if (IsLast) {
        if (auto* controller = Gameplay::instance.get()) controller->OnComplete();
    } else {
        BusHold::Activate(NextPoint);
    }
}

void Droping_Script::StepOut(std::size_t k) {
    if (k >= Passengers.size() || !Passengers[k]) return;
    engine::NavMeshAgent& passenger = *Passengers[k];
    // Comes before the check for spots, so a passenger with nowhere to go still appears.
    passenger.gameObject().SetActive(true);
    if (Destination.empty()) return;
    const int spot = engine::Random::Get().Range(0, static_cast<int>(Destination.size()));
    if (const auto& target = Destination[static_cast<std::size_t>(spot)])
        passenger.SetDestination(target->transform().position());
}

}  // namespace driving
