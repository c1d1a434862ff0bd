#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {

class JoystickControl;
class SteeringWheelControl;
class TouchButton;
class Vehicle;

// The player's hands on the bus on the same object. Acts only while that
// Vehicle can be controlled and is the active player. The keyboard (arrows or
// WASD, space for the handbrake) and the gamepad (the "Horizontal" and
// "Vertical" axes) always work; VehicleSettings::mobileControlType picks the
// on-screen scheme the HUD wires into the fields below:
//   TouchScreen   pedal buttons and left/right buttons;
//   SteeringWheel the wheel control plus the pedal buttons;
//   Tilt          the phone's tilt, which the desktop stands in for with the
//                 horizontal position across the canvas of a finger (or the
//                 mouse) held anywhere but on a pedal, plus the pedal buttons;
//   Joystick      one stick for steering and pedals.
// Down/back is the brake; the Vehicle turns a held brake at a standstill into
// reverse when automatic reverse is on.
class DrivingInput : public Component {
public:
    // How fast key and stick input reaches its target, per second.
    static constexpr float kKeyResponse = 4;

    Ref<TouchButton> throttleButton;
    Ref<TouchButton> brakeButton;
    Ref<TouchButton> leftButton;
    Ref<TouchButton> rightButton;
    Ref<TouchButton> handbrakeButton;
    Ref<SteeringWheelControl> steeringWheel;
    Ref<JoystickControl> joystick;
    float tiltCanvasWidth = Canvas::kLandscapeSize.x;  // canvas pixels

    void Update() override;
    void OnDisable() override { keys_ = {}; }

private:
    struct Command {
        float throttle = 0;
        float brake = 0;
        float steer = 0;
        bool handbrake = false;
    };

    Vehicle* ControlledVehicle() const;
    Command Keys();
    Command OnScreen() const;
    Command Pedals() const;
    float TiltSteer() const;
    bool OnPedal(Vector2 canvasPoint) const;

    Command keys_;
};

}  // namespace engine
