#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace utilities {

// Lightens the driving scene on phones with little memory (100–2999 MB):
// no traffic and a nearer far plane. Devices reporting under 100 MB are
// taken to be misreporting and keep everything.
class LowEndChecker : public engine::Component {
public:
    static constexpr int kLowEndFromMb = 100;
    static constexpr int kLowEndToMb = 2999;
    static constexpr float kLowEndFarClip = 150;  // metres

    static engine::Ref<LowEndChecker> instance;

    engine::Ref<engine::GameObject> _Traffice_spawner;
    engine::Ref<engine::GameObject> _trafficSystem;
    engine::Ref<engine::Camera> _camera;
    bool islow_end = false;

    void OnEnable() override;

    static bool IsLowEnd(int memoryMb) { return memoryMb >= kLowEndFromMb && memoryMb <= kLowEndToMb; }
};

}  // namespace utilities
