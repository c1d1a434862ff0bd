#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "engine/vehicle/TouchButton.h"

namespace engine {
class Button;
class Vehicle;
}  // namespace engine

namespace shell {

// Keeps a HUD's driving controls true to the run: shows the controls of the
// chosen scheme, hands them to the player bus's DrivingInput, shows the
// selected gear (D, R, or 1-5 in manual) and the speed, shows the shift
// button of the gear the bus is in while the gearbox is manual, and shifts
// it from the keys the hint names (Q down to reverse, E up to drive).
class DrivingControlsView : public engine::Component {
public:
    engine::Ref<engine::TouchButton> throttle;
    engine::Ref<engine::TouchButton> brake;
    engine::Ref<engine::TouchButton> left;
    engine::Ref<engine::TouchButton> right;
    engine::Ref<engine::SteeringWheelControl> wheel;
    engine::Ref<engine::JoystickControl> joystick;
    engine::Ref<engine::GameObject> steerButtons;
    engine::Ref<engine::GameObject> tiltHint;
    engine::Ref<engine::GameObject> pedals;
    engine::Ref<engine::GameObject> gearUp;    // shown in a manual forward gear
    engine::Ref<engine::GameObject> gearDown;  // shown in manual reverse
    engine::Ref<engine::GameObject> gearHint;
    engine::Ref<engine::Text> gearIndicator;
    engine::Ref<engine::Text> speed;

    void Update() override;

    // "D", "R" or the manual gear's number.
    static std::string GearName(const engine::Vehicle& bus, bool automatic);

private:
    void ShowScheme();
    void ShowShiftButtons(const engine::Vehicle& bus);
    void Wire(engine::Vehicle& bus);
    void ShiftFromKeys();
};

}  // namespace shell
