#pragma once

#include "engine/core/Component.h"
#include "engine/vehicle/PointerCapture.h"

namespace engine {

// An on-screen steering wheel over the object's RectTransform: a finger that
// goes down on it turns it by dragging around its centre (clockwise steers
// right); let go, it springs back to the centre. The drawn wheel also turns
// with the steering the keys or a stick add (ShowOtherSteer), so it always
// shows how far the bus is steered.
class SteeringWheelControl : public Component {
public:
    static constexpr float kDefaultMaxAngle = 270;     // degrees each way
    static constexpr float kDefaultReturnSpeed = 540;  // degrees per second

    float maxAngle = kDefaultMaxAngle;
    float returnSpeed = kDefaultReturnSpeed;

    // Degrees the wheel is drawn turned, positive clockwise: the finger's
    // turn and the other steering together.
    float angle() const;
    // The finger's steering alone: -1 (full left) .. 1 (full right).
    float value() const { return maxAngle > 0 ? angle_ / maxAngle : 0; }
    bool held() const { return capture_.held(); }
    // Steering from elsewhere, -1..1, added to the drawn wheel only.
    void ShowOtherSteer(float steer) { otherSteer_ = steer; }

    void Update() override;
    void OnDisable() override;

private:
    void Turn(Vector2 pointer);
    void Return();

    PointerCapture capture_;
    float lastPointerAngle_ = 0;
    bool tracking_ = false;
    float angle_ = 0;
    float otherSteer_ = 0;
};

}  // namespace engine
