#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace driving {

// A stop where passengers board: it holds the bus 15 s of game time while
// its waiting passengers walk to the boarding spot, each vanishing (on
// board) once within 0.1 m of it. They wait, stopped, until the bus is held
// here, and are set walking then.
class Sitting_Script : public engine::Component {
public:
    static constexpr double kHoldSeconds = 15;
    static constexpr double kPollSeconds = 0.25;
    static constexpr float kBoardingDistance = 0.1f;

    std::vector<engine::Ref<engine::NavMeshAgent>> Passengers;
    engine::Ref<engine::GameObject> Destination;
    engine::RoutineHandle Co;
    engine::Ref<engine::GameObject> NextPoint;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine ArrivalPoll();
    void BoardArrived();
    engine::Routine ReleaseLater();
    bool served_ = false;
};

}  // namespace driving
