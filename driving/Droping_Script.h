#pragma once

#include <vector>

#include "driving/PassengerWalkway.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace driving {

// A stop where passengers get off: it holds the bus while four passengers
// step out one after another (1.5, 3, 4.5 and 6 s after arrival) and walk
// to one of the spots, and lets the bus go at 11 s, all in real time. The
// last stop then completes the level; any other hands on to NextPoint.
// With fewer than four passengers the missing ones are skipped, the times
// unchanged; with no spots they step out and stay by the door. They walk
// on the stop's walkway, which stays until they are there.
class Droping_Script : public engine::Component {
public:
    static constexpr int kLeaving = 4;
    static constexpr double kFirstSeconds = 1.5;
    static constexpr double kBetweenSeconds = 1.5;
    static constexpr double kLastWaitSeconds = 5;

    std::vector<engine::Ref<engine::NavMeshAgent>> Passengers;
    std::vector<engine::Ref<engine::GameObject>> Destination;
    engine::Ref<engine::GameObject> NextPoint;
    bool IsLast = false;
    // Where the passengers walk: shown when the bus arrives, it stays after the stop is put away.
    engine::Ref<PassengerWalkway> Walkway;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Drop();
    void StepOut(std::size_t passenger);
    bool served_ = false;
};

}  // namespace driving
