#pragma once

#include "engine/core/Component.h"
#include "engine/vehicle/PointerCapture.h"

namespace engine {

// An on-screen steering wheel over the object's RectTransform: a finger that
// goes down on it turns it by dragging around its centre (clockwise steers
// right); let go, it springs back to the centre.
class SteeringWheelControl : public Component {
public:
    static constexpr float kDefaultMaxAngle = 270;     // degrees each way
    static constexpr float kDefaultReturnSpeed = 540;  // degrees per second

    float maxAngle = kDefaultMaxAngle;
    float returnSpeed = kDefaultReturnSpeed;

    // Degrees, positive clockwise.
    float angle() const { return angle_; }
    // -1 (full left) .. 1 (full right).
    float value() const { return maxAngle > 0 ? angle_ / maxAngle : 0; }
    bool held() const { return capture_.held(); }

    void Update() override;
    void OnDisable() override;

private:
    void Turn(Vector2 pointer);
    void Return();

    PointerCapture capture_;
    float lastPointerAngle_ = 0;
    bool tracking_ = false;
    float angle_ = 0;
};

}  // namespace engine
