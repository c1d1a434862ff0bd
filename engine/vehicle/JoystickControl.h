#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/vehicle/PointerCapture.h"

namespace engine {

// An on-screen stick over the object's RectTransform: a finger that goes down
// on it drags the knob within `radius` of the centre; x steers, y is the
// pedal (up throttle, down brake). Let go, it is centred again.
class JoystickControl : public Component {
public:
    static constexpr float kDefaultRadius = 80;  // canvas pixels

    float radius = kDefaultRadius;

    // Each axis -1..1, within the unit circle.
    Vector2 value() const { return value_; }
    bool held() const { return capture_.held(); }

    void Update() override;
    void OnDisable() override { value_ = {}; }

private:
    PointerCapture capture_;
    Vector2 value_;
};

}  // namespace engine
