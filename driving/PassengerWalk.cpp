/*
 * Turns the agent's horizontal velocity into the figure's heading and a leg phase that advances
 * with distance walked, so the stride matches the ground covered.
 */
#include "driving/PassengerWalk.h"

#include <cmath>
#include <numbers>

#include "driving/LaneMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace driving {

void PassengerWalk::Update() {
    if (!agent) return;
    const engine::Vector3 v = LaneMath::Flat(agent->velocity());
    const float speed = v.Length();
    if (speed > kStandingSpeed) {
        transform().SetRotation(engine::Quaternion::Euler(0, LaneMath::Heading(v), 0));
        // One step is half a sine cycle, so each metre walked adds 1.6 pi.
        phase_ += speed * kStepsPerMetre * engine::Time::Get().deltaTime() * std::numbers::pi_v<float>;
    } else {
        // sin 0 is 0, so both legs hang straight.
        phase_ = 0;
    }
    const float swing = std::sin(phase_) * kStrideDegrees;
    if (leftLeg) leftLeg->transform().SetLocalEulerAngles({swing, 0, 0});
    if (rightLeg) rightLeg->transform().SetLocalEulerAngles({-swing, 0, 0});
}

}  // namespace driving
