#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace driving {

// Lays the road coins of free drive: one coin on each spot, unturned. A
// driving level (the menu's DrivingMode) gets none.
class CoinGeneration : public engine::Component {
public:
    // Makes one coin at a position: the scene's coin template.
    using CoinTemplate = std::function<engine::GameObject&(engine::Vector3 position)>;

    CoinTemplate coin;
    std::vector<engine::Ref<engine::Transform>> coin_points;

    void Start() override;
};

}  // namespace driving
