/*
 * Each frame brings the HUD in line with the vehicle settings and the active player bus. The
 * scheme and the shift keys are handled even without a bus, while the wiring and the readouts need
 * one. Order matters: the keys act on the shift button as last shown, and the hint is set after
 * the buttons it depends on.
 */
#include "shell/DrivingControlsView.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/DrivingInput.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"

namespace shell {
namespace {

using engine::MobileControlType;

// Runs every frame, so SetActive is called only on a real change.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

template <class Control>
engine::GameObject* ObjectOf(const engine::Ref<Control>& control) {
    return control ? &control->gameObject() : nullptr;
}

// Looks at the whole hierarchy, so a button inside a hidden HUD counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// A key presses the on-screen button and so runs the same handler; while that button is hidden, as
// in automatic, the key does nothing.
void Click(const engine::Ref<engine::GameObject>& object) {
    if (!Shown(object)) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->Click();
}

}  // namespace

std::string DrivingControlsView::GearName(const engine::Vehicle& bus, bool automatic) {
    // Reverse is tested first, so it reads "R" in automatic too; manual gears count from 0, so
    // gear 0 reads "1".
    if (bus.direction() < 0) return "R";
    if (automatic) return "D";
    return std::to_string(bus.gear() + 1);
}

void DrivingControlsView::Update() {
    ShowScheme();
    ShiftFromKeys();
    auto* bus = engine::Vehicle::ActivePlayer();
    if (bus) ShowShiftButtons(*bus);
    Show(gearHint.get(), Shown(gearUp) || Shown(gearDown));
    if (!bus) return;
    Wire(*bus);
    if (gearIndicator) gearIndicator->text = GearName(*bus, engine::VehicleSettings::Get().automaticGear);
    // Whole km/h, as the driving controller's own readout writes it; the unit is a caption beside it.
    if (speed) speed->text = std::to_string(std::lround(bus->speed()));
}

void DrivingControlsView::ShowScheme() {
    const auto scheme = engine::VehicleSettings::Get().mobileControlType;
    Show(steerButtons.get(), scheme == MobileControlType::TouchScreen);
    Show(ObjectOf(wheel), scheme == MobileControlType::SteeringWheel);
    Show(ObjectOf(joystick), scheme == MobileControlType::Joystick);
    Show(tiltHint.get(), scheme == MobileControlType::Tilt);
    Show(pedals.get(), scheme != MobileControlType::Joystick);
}

// Only a manual gearbox shifts by hand; the button shown is the one for the gear the bus is in.
void DrivingControlsView::ShowShiftButtons(const engine::Vehicle& bus) {
    const bool manual = !engine::VehicleSettings::Get().automaticGear;
    Show(gearUp.get(), manual && bus.direction() > 0);
    Show(gearDown.get(), manual && bus.direction() < 0);
}

void DrivingControlsView::Wire(engine::Vehicle& bus) {
    auto* input = bus.gameObject().GetComponent<engine::DrivingInput>();
    // The throttle stands for all six references: once it matches, the rest count as set, so a
    // control replaced alone would not reach the bus.
    if (!input || input->throttleButton == throttle) return;
    input->throttleButton = throttle;
    input->brakeButton = brake;
    input->leftButton = left;
    input->rightButton = right;
    input->steeringWheel = wheel;
    input->joystick = joystick;
}

void DrivingControlsView::ShiftFromKeys() {
    const auto& keys = engine::Input::Get();
    if (keys.GetKeyDown(engine::Key::Q)) Click(gearUp);
    if (keys.GetKeyDown(engine::Key::E)) Click(gearDown);
}

}  // namespace shell
