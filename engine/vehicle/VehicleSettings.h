#pragma once

namespace engine {

// How the player's touch input steers the bus.
enum class MobileControlType { TouchScreen = 0, Tilt = 1, SteeringWheel = 2, Joystick = 3 };

// The vehicle package's one settings object for the whole run: what one
// scene sets still holds in the next.
class VehicleSettings {
public:
    static constexpr float kDefaultButtonSensitivity = 5.0f;
    static constexpr int kDefaultHandlingPreset = 3;

    static VehicleSettings& Get();

    MobileControlType mobileControlType = MobileControlType::TouchScreen;
    bool automaticGear = true;
    bool automaticReverse = true;
    // How fast the on-screen pedal and steering buttons reach full input, per second.
    float uiButtonSensitivity = kDefaultButtonSensitivity;
    int handlingPreset = kDefaultHandlingPreset;
};

}  // namespace engine
