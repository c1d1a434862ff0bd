#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace shell {

class DrivingControlsView;
class UiBuilder;

// Builds the on-screen driving controls of a gameplay HUD where thumbs rest
// on a 1280x720 canvas: the pedals at the bottom right, the steering buttons,
// the wheel, the joystick or the tilt hint at the bottom left (each shown for
// its control scheme), the manual gear buttons with their key hint, the gear
// indicator and the speed readout. The returned view wires them into the
// player bus's DrivingInput every frame.
class DrivingControls {
public:
    struct Shifts {
        std::function<void()> fromForward;  // "GearUp" ("Drive"), shown in a forward gear: selects reverse
        std::function<void()> fromReverse;  // "GearDown" ("Reverse"), shown in reverse: selects forward
    };

    static constexpr engine::Vector2 kThrottlePosition{556, -200};
    static constexpr engine::Vector2 kThrottleSize{132, 220};
    static constexpr engine::Vector2 kBrakePosition{398, -240};
    static constexpr engine::Vector2 kBrakeSize{150, 140};
    static constexpr engine::Vector2 kGearPosition{398, -104};
    static constexpr engine::Vector2 kGearSize{150, 84};
    static constexpr engine::Vector2 kGearHintPosition{398, -36};
    static constexpr engine::Vector2 kGearCaptionPosition{-130, -316};
    static constexpr engine::Vector2 kGearIndicatorPosition{-50, -316};
    static constexpr engine::Vector2 kSpeedPosition{80, -316};
    static constexpr engine::Vector2 kSpeedUnitPosition{150, -316};
    static constexpr engine::Vector2 kLeftPosition{-540, -250};
    static constexpr engine::Vector2 kRightPosition{-380, -250};
    static constexpr engine::Vector2 kSteerSize{140, 140};
    static constexpr engine::Vector2 kWheelPosition{-460, -180};
    static constexpr engine::Vector2 kWheelSize{300, 300};
    static constexpr engine::Vector2 kJoystickPosition{-460, -200};
    static constexpr engine::Vector2 kJoystickSize{260, 260};
    static constexpr engine::Vector2 kTiltPosition{-400, -250};

    // Builds under `parent` (a group the size of the canvas) and returns the view.
    static DrivingControlsView& Build(UiBuilder& ui, engine::GameObject& parent, Shifts shifts);
};

}  // namespace shell
