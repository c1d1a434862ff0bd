#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace utilities {

// Switches on a bus's extra lights in the parking scene on phones with
// memory to spare (more than 3000 MB); elsewhere they stay as built.
class VehicleOptimized : public engine::Component {
public:
    static constexpr int kExtraLightsAboveMb = 3000;

    engine::Ref<engine::GameObject> lights;

    void Awake() override;
};

}  // namespace utilities
