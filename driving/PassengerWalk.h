#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace driving {

// Animates a passenger figure from its navigation agent: it faces the way
// it walks and swings its legs in step with its speed.
class PassengerWalk : public engine::Component {
public:
    static constexpr float kStrideDegrees = 28;
    static constexpr float kStepsPerMetre = 1.6f;
    static constexpr float kStandingSpeed = 0.05f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::GameObject> leftLeg;
    engine::Ref<engine::GameObject> rightLeg;

    void Update() override;

private:
    float phase_ = 0;
};

}  // namespace driving
