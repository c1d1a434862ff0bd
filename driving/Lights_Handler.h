#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace driving {

// The bus's brake lamps: lit four times a second while the driver brakes.
// Phones with 3072 MB of memory or less get no lamps at all, signals included.
class Lights_Handler : public engine::Component {
public:
    static constexpr int kLampsAboveMb = 3072;
    static constexpr float kCheckSeconds = 0.25f;
    static constexpr float kBrakingInput = 0.01f;  // above this the lamps light

    std::vector<engine::Ref<engine::GameObject>> brakeLights;
    engine::Ref<engine::GameObject> singal_left;
    engine::Ref<engine::GameObject> signal_right;

    void Start() override;

private:
    void FollowBrake();
    void SetBrakeLamps(bool lit);
};

}  // namespace driving
