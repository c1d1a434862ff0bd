#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace utilities {

// The driving intro's closing object: when it comes on, play takes over
// (follow camera and play panel), the intro's character leaves, and the
// traffic starts a moment later, except on a low-end device.
class Helper : public engine::Component {
public:
    static constexpr float kTrafficDelaySeconds = 0.55f;

    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> traffic_spawner;
    // Hands over to play; set by the driving scene's builder.
    std::function<void()> endOfCinematics;

    void OnEnable() override;
    void delay_start_traffic();
};

}  // namespace utilities
