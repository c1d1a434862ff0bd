/*
 * Assembles the driving part of a HUD and records each piece in a DrivingControlsView added to the
 * parent. The controls of all schemes are built together, several in the same corner, and the
 * view's Update later shows those of the chosen scheme. Pedals and steering buttons get a group
 * each so that one switch hides the pair.
 */
#include "shell/DrivingControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/DrivingControlsView.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

using Icon = UiTheme::Icon;

constexpr float kPedalIconShare = 0.45f;
constexpr engine::Vector2 kHintSize{200, 36};
constexpr engine::Vector2 kReadoutSize{150, 60};
constexpr engine::Vector2 kCaptionBox{90, 40};
constexpr engine::Vector2 kTiltSize{420, 90};
constexpr engine::Vector2 kTiltIconPosition{-160, 0};
constexpr engine::Vector2 kTiltIconSize{70, 70};
constexpr engine::Vector2 kTiltTextPosition{40, 0};
constexpr engine::Vector2 kTiltTextSize{310, 80};
constexpr engine::Vector2 kPedalCaptionOffset{0, -0.36f};  // of the pedal's height
constexpr engine::Vector2 kPedalCaptionSize{120, 32};
constexpr engine::Vector2 kPedalIconOffset{0, 0.1f};

// A pedal or steering button: held by the mouse through its Button, by fingers through its rectangle.
engine::TouchButton& HoldButton(UiBuilder& ui, engine::GameObject& parent, const char* name, const char* icon,
                                const char* caption, engine::Vector2 position, engine::Vector2 size) {
    // The click handler is empty because these buttons matter while held, not when clicked; the
    // TouchButton added to the same object is what the caller keeps.
    auto& object = ui.Button(parent, name, position, size, [] {}).gameObject();
    // A null caption, not an empty one, selects the icon-only form that the steering buttons use.
    if (!caption) {
        ui.Icon(object, icon);
        return object.AddComponent<engine::TouchButton>();
    }
    // Offsets scale with the button's height, so both pedals share one layout: on the 220-high
    // throttle the icon sits 22 above the centre and the caption 79.2 below, on the 140-high brake
    // 14 and 50.4.
    ui.Icon(object, icon, {0, size.y * kPedalIconOffset.y}, kPedalIconShare);
    auto& label = ui.Label(object, "Caption", caption, {0, size.y * kPedalCaptionOffset.y}, kPedalCaptionSize,
                           UiTheme::kSmallSize);
    label.color = UiTheme::kDarkInk;
    return object.AddComponent<engine::TouchButton>();
}

engine::Text& Readout(UiBuilder& ui, engine::GameObject& parent, const char* name, engine::Vector2 position, int size) {
    // Starts blank; the view writes the text once there is an active player bus.
    auto& text = ui.Label(parent, name, "", position, kReadoutSize, size);
    text.color = UiTheme::kAccent;
    return text;
}

}  // namespace

DrivingControlsView& DrivingControls::Build(UiBuilder& ui, engine::GameObject& parent, Shifts shifts) {
    auto& view = parent.AddComponent<DrivingControlsView>();

    auto& pedals = ui.Group(parent, "Pedals", {}, {});
    view.pedals = &pedals;
    view.throttle = &HoldButton(ui, pedals, "Throttle", Icon::kPedal, "GO", kThrottlePosition, kThrottleSize);
    view.brake = &HoldButton(ui, pedals, "Brake", Icon::kBrake, "BRAKE", kBrakePosition, kBrakeSize);

    auto& steer = ui.Group(parent, "SteerButtons", {}, {});
    view.steerButtons = &steer;
    view.left = &HoldButton(ui, steer, "SteerLeft", Icon::kLeft, nullptr, kLeftPosition, kSteerSize);
    view.right = &HoldButton(ui, steer, "SteerRight", Icon::kRight, nullptr, kRightPosition, kSteerSize);

    // The wheel spans x -610 to -310 and the joystick -590 to -330, both over the steering
    // buttons, so these controls rely on the view to show one scheme at a time.
    auto& wheel = ui.Image(parent, "SteeringWheel", "", kWheelPosition, kWheelSize);
    view.wheel = &wheel.gameObject().AddComponent<engine::SteeringWheelControl>();
    auto& stick = ui.Image(parent, "Joystick", "", kJoystickPosition, kJoystickSize);
    view.joystick = &stick.gameObject().AddComponent<engine::JoystickControl>();

    auto& tilt = ui.Image(parent, "TiltHint", UiTheme::Sprite::kCard, kTiltPosition, kTiltSize);
    // The card and its icon take no raycasts, so they don't catch a press meant to steer by
    // holding a side of the screen.
    tilt.raycastTarget = false;
    ui.Image(tilt.gameObject(), "Icon", Icon::kTilt, kTiltIconPosition, kTiltIconSize).raycastTarget = false;
    ui.Label(tilt.gameObject(), "Text", "Tilt to steer: hold left or right of the screen", kTiltTextPosition,
             kTiltTextSize, UiTheme::kSmallSize);
    view.tiltHint = &tilt.gameObject();

    // Each shift button names the gear the bus is in; a press selects the other, as the hint says.
    auto& gearUp = ui.CaptionButton(parent, "GearUp", "Drive", kGearPosition, kGearSize, std::move(shifts.fromForward));
    auto& gearDown = ui.CaptionButton(parent, "GearDown", "Reverse", kGearPosition, kGearSize,
                                      std::move(shifts.fromReverse));
    // Both shift buttons occupy the same spot, so one has to start hidden; after that the view
    // picks by the bus's direction.
    gearDown.gameObject().SetActive(false);
    view.gearUp = &gearUp.gameObject();
    view.gearDown = &gearDown.gameObject();
    auto& hint = ui.Label(parent, "GearHint", "Q reverse / E drive", kGearHintPosition, kHintSize, UiTheme::kSmallSize);
    // The hint is handed over so that the view can hide it whenever neither shift button is
    // visible.
    view.gearHint = &hint.gameObject();

    ui.Label(parent, "GearCaption", "GEAR", kGearCaptionPosition, kCaptionBox, UiTheme::kSmallSize).color =
        UiTheme::kMuted;
    view.gearIndicator = &Readout(ui, parent, "GearIndicator", kGearIndicatorPosition, UiTheme::kTitleSize);
    view.speed = &Readout(ui, parent, "SpeedTxt", kSpeedPosition, UiTheme::kBodySize);
    ui.Label(parent, "SpeedUnit", "km/h", kSpeedUnitPosition, kCaptionBox, UiTheme::kSmallSize).color = UiTheme::kMuted;
    return view;
}

}  // namespace shell
