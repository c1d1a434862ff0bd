#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace parking {

// On the player's bus: touching a "Hurdle" while the level runs ends it in
// failure 2 s of scaled time later, with the alarm, a close-up of the touch and
// the hurdle flashing red (on unscaled time, so it flashes on the failure
// panel); the failure panel names what was hit. A kerb lies below the body,
// so a wheel rolling onto a hurdle counts too.
class Collision_Handler : public engine::Component {
public:
    static constexpr const char* kHurdleTag = "Hurdle";
    static constexpr float kFailDelaySeconds = 2;
    static constexpr float kFlashSeconds = 0.2f;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;

private:
    struct Touch {
        engine::GameObject* hurdle = nullptr;
        engine::Vector3 point;
    };

    void Crash(const Touch& touch);
    Touch HurdleUnderWheel();
    static void Flash(engine::GameObject& hurdle);

    std::vector<engine::RaycastHit> hits_;  // reused by every step's wheel rays
};

}  // namespace parking
