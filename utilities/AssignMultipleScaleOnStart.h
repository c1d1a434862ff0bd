#pragma once

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace utilities {

// Pops objects in one after another: each jumps to ScaleStart and grows to
// ScaleEnd, DelayFactor seconds after the one before it, the first after
// initialDelay.
class AssignMultipleScaleOnStart : public engine::Component {
public:
    engine::Vector3 ScaleStart = engine::Vector3::zero();
    engine::Vector3 ScaleEnd = engine::Vector3::one();
    std::vector<engine::Ref<engine::Transform>> ObjToScale;
    float speed = 0;  // seconds per object
    bool RunWhenEnabled = false;
    float DelayFactor = 0;
    float initialDelay = 0;
    engine::Ease SpeedType = engine::Ease::Linear;

    void OnEnable() override;
    void OnDisable() override;

    void AssignScales();
};

}  // namespace utilities
