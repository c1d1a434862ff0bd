#pragma once

#include "shell/ControlSelectors.h"

namespace shell {

// The control-scheme and gear mappings, written once for all three owners:
// "Control" 3 on-screen buttons, 2 steering wheel, 1 tilt; "gear" 2 automatic
// with automatic reverse, 1 or 0 manual. Any other stored value is kept and
// applies nothing more.
class ControlScheme {
public:
    static constexpr int kTilt = 1;
    static constexpr int kSteeringWheel = 2;
    static constexpr int kTouchButtons = 3;
    static constexpr int kManualGear = 1;
    static constexpr int kAutomaticGear = 2;

    // The menu's choice: stores "Control" and marks its two buttons; the
    // vehicle settings are left alone.
    static void MarkControl(ControlSelectors& selectors, int index);
    // A gameplay scene's choice: sets the vehicle's control type, stores
    // "Control" and marks the menu and in-level buttons.
    static void ApplyControl(ControlSelectors& selectors, int index);
    // Every owner's gear choice: the vehicle's automatic gear and reverse,
    // the shift buttons where the owner has them, "gear" and the gear sprites.
    static void ApplyGear(ControlSelectors& selectors, int index);
    // Touch screen → steering wheel → tilt → touch screen; joystick stays.
    static void CycleControlType();

private:
    static void Mark(const engine::Ref<engine::Image>& image, const std::string& sprite);
};

}  // namespace shell
