/*
 * Merges keyboard, gamepad and on-screen controls into the input fields of the Vehicle on the same
 * object, once per Update. Keys ramps its values over time and keeps them in keys_ between frames,
 * while OnScreen is worked out afresh from the widgets and the chosen scheme. Update then combines
 * the two commands, and nothing is written while the vehicle is not the controllable active
 * player.
 */
#include "engine/vehicle/DrivingInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "engine/vehicle/TouchButton.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {
namespace {

constexpr char kHorizontal[] = "Horizontal";
constexpr char kVertical[] = "Vertical";

float MoveTowards(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

float ValueOf(const Ref<TouchButton>& button) { return button ? button->value() : 0; }

bool HeldOf(const Ref<TouchButton>& button) { return button && button->held(); }

}  // namespace

Vehicle* DrivingInput::ControlledVehicle() const {
    auto* vehicle = gameObject().GetComponent<Vehicle>();
    if (!vehicle || !vehicle->canControl || Vehicle::ActivePlayer() != vehicle) return nullptr;
    return vehicle;
}

void DrivingInput::Update() {
    Vehicle* vehicle = ControlledVehicle();
    if (!vehicle) return;
    const Command keys = Keys();
    const Command screen = OnScreen();
    // Pedals take the stronger source, so two together stay within one pedal's range. Steering
    // adds up and is clamped, so a full left key against a full right button gives 0.
    vehicle->throttleInput = std::max(keys.throttle, screen.throttle);
    vehicle->brakeInput = std::max(keys.brake, screen.brake);
    vehicle->steerInput = std::clamp(keys.steer + screen.steer, -1.0f, 1.0f);
    vehicle->handbrakeInput = keys.handbrake || screen.handbrake;
    // Just the key share is passed, since in its own scheme the wheel's value is already part of
    // screen.steer.
    if (steeringWheel) steeringWheel->ShowOtherSteer(keys.steer);
}

DrivingInput::Command DrivingInput::Keys() {
    const Input& input = Input::Get();
    const float vertical = input.GetAxis(kVertical);
    // Scaling by the frame time makes the ramp independent of frame rate. At 4 per second a key
    // takes a quarter of a second from 0 to 1, and steering half a second from -1 to 1.
    const float step = kKeyResponse * Time::Get().deltaTime();
    // One signed axis feeds two pedals: -0.6 aims the throttle at 0 and the brake at 0.6. Both
    // move at the same pace, so they overlap briefly on a reversal.
    keys_.throttle = MoveTowards(keys_.throttle, std::max(vertical, 0.0f), step);
    keys_.brake = MoveTowards(keys_.brake, std::max(-vertical, 0.0f), step);
    keys_.steer = MoveTowards(keys_.steer, input.GetAxis(kHorizontal), step);
    keys_.handbrake = input.GetKey(Key::Space);
    return keys_;
}

DrivingInput::Command DrivingInput::OnScreen() const {
    Command command = Pedals();
    switch (VehicleSettings::Get().mobileControlType) {
        case MobileControlType::TouchScreen: command.steer = ValueOf(rightButton) - ValueOf(leftButton); break;
        case MobileControlType::SteeringWheel: command.steer = steeringWheel ? steeringWheel->value() : 0; break;
        case MobileControlType::Tilt: command.steer = TiltSteer(); break;
        case MobileControlType::Joystick: {
            const Vector2 stick = joystick ? joystick->value() : Vector2{};
            // The stick can only add to the pedal buttons: pulled back to -0.5 it asks for brake
            // 0.5 and leaves the throttle as Pedals gave it.
            command.throttle = std::max(command.throttle, stick.y);
            command.brake = std::max(command.brake, -stick.y);
            command.steer = stick.x;
            break;
        }
    }
    return command;
}

DrivingInput::Command DrivingInput::Pedals() const {
    // Filled by position, so the order must match Command's fields; steer stays 0 for the scheme
    // to set.
    return {ValueOf(throttleButton), ValueOf(brakeButton), 0, HeldOf(handbrakeButton)};
}

// The first finger that is not on a pedal tilts: a thumb on the throttle does not steer.
float DrivingInput::TiltSteer() const {
    if (tiltCanvasWidth <= 0) return 0;
    const Input& input = Input::Get();
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        if (OnPedal(touch.position)) continue;
        // Maps the canvas width to -1..1 with the middle neutral: on a width of 1920, x = 480
        // steers -0.5.
        return std::clamp(touch.position.x / tiltCanvasWidth * 2 - 1, -1.0f, 1.0f);
    }
    return 0;
}

bool DrivingInput::OnPedal(Vector2 canvasPoint) const {
    for (const auto* pedal : {&throttleButton, &brakeButton, &handbrakeButton}) {
        // A hidden or disabled pedal does not claim its area, so a finger there can still steer.
        if (!*pedal || !(*pedal)->isActiveAndEnabled()) continue;
        const auto* area = (*pedal)->gameObject().GetComponent<RectTransform>();
        if (area && area->Contains(canvasPoint)) return true;
    }
    return false;
}

}  // namespace engine
