#pragma once

#include "engine/core/Component.h"

namespace engine {

// An on-screen pedal or steering button. It is held while the pointer is
// down on its Button (the EventSystem's pressed state) or any finger touches
// its rectangle, so a pedal and a steering button can be held together.
// value() ramps toward 1 while held and back to 0, at
// VehicleSettings::uiButtonSensitivity per second.
class TouchButton : public Component {
public:
    bool held() const;
    float value() const { return value_; }

    void Update() override;
    void OnDisable() override { value_ = 0; }

private:
    float value_ = 0;
};

}  // namespace engine
