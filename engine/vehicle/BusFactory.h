#pragma once

#include "engine/vehicle/BusSpec.h"

namespace engine {

class GameObject;
class Scene;

// Builds the player's bus from a garage entry, as one prefab instance: the
// object's origin is on the ground under the bus's centre, facing +z.
// Children: one object per wheel (posed like Bullet's wheels, for the wheel
// camera), one per engine sound, each named after the Vehicle field it fills,
// and an articulated bus's rear section.
class BusFactory {
public:
    static constexpr const char* kObjectName = "PlayerBus";
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kRearSectionName = "RearSection";

    static GameObject& Build(Scene& scene, const BusSpec& model, GameObject* parent = nullptr);
};

}  // namespace engine
