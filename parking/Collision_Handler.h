#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace parking {

// On the player's bus: touching a "Hurdle" while the level runs ends it in
// failure 2 s of scaled time later, with the alarm, the wheel camera and the
// hurdle flashing red (on unscaled time, so it flashes on the failure panel).
// A kerb lies below the body, so a wheel rolling onto a hurdle counts too.
class Collision_Handler : public engine::Component {
public:
    static constexpr const char* kHurdleTag = "Hurdle";
    static constexpr float kFailDelaySeconds = 2;
    static constexpr float kFlashSeconds = 0.2f;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;

private:
    void Crash(engine::GameObject& hurdle);
    engine::GameObject* HurdleUnderWheel();
    static void Flash(engine::GameObject& hurdle);

    std::vector<engine::RaycastHit> hits_;  // reused by every step's wheel rays
};

}  // namespace parking
