/*
 * Sends keys, axes, touches and pointer presses to a bus standing on a floor and checks the
 * steering, throttle, brake and handbrake values that reach its vehicle. The fixture builds the
 * bus and a canvas with two touch buttons; tests for the wheel and the joystick add their control
 * and choose its type in the shared settings. Input is queued first and takes effect as frames are
 * stepped, so each check follows at least one step. Values that ramp need more frames than those
 * that switch.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/DrivingInput.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "engine/vehicle/TouchButton.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/BusOnFloor.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr float kFloorSize = 200;

using engine::Input;
using engine::Key;
using engine::MobileControlType;
using engine::TouchPhase;
using engine::Vector2;
using engine::VehicleSettings;

// Controls are placed by their offset from this point: the throttle lies 400 to the right and the
// left button 400 to the left. A control added with no offset is centred here.
constexpr Vector2 kCentre{640, 360};
constexpr Vector2 kThrottleAt{1040, 360};
constexpr Vector2 kLeftAt{240, 360};
// One finger does for most tests, since a touch goes through began, moved and ended under the same
// number. A second finger at the same time needs another number.
constexpr int kFinger = 1;

class DrivingInputTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        auto& bus = testing_support::BuildBusOnFloor(scene(), kFloorSize);
        vehicle = bus.GetComponent<engine::Vehicle>();
        input = bus.GetComponent<engine::DrivingInput>();
        canvas = &Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        input->throttleButton = &AddControl<engine::TouchButton>("Throttle", kThrottleAt - kCentre);
        input->leftButton = &AddControl<engine::TouchButton>("Left", kLeftAt - kCentre);
        // One frame runs with everything in place before a test sends its first touch.
        Step();
    }

    template <class Control>
    Control& AddControl(const std::string& name, Vector2 offset) {
        auto& object = Create(name, canvas);
        object.AddComponent<engine::RectTransform>().anchoredPosition = offset;
        object.AddComponent<engine::Button>();
        return object.AddComponent<Control>();
    }

    void Touch(Vector2 at, TouchPhase phase) { Input::Get().QueueTouch(kFinger, at, phase); }

    engine::Vehicle* vehicle = nullptr;
    engine::DrivingInput* input = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(DrivingInputTest, KeysDriveBrakeSteerAndHandbrake) {
    struct Case {
        Key key;
        // A pointer to member lets one loop read whichever input the key is meant to drive.
        float engine::Vehicle::*field;
        float sign;
    };
    const Case cases[] = {{Key::Up, &engine::Vehicle::throttleInput, 1}, {Key::W, &engine::Vehicle::throttleInput, 1},
                          {Key::Down, &engine::Vehicle::brakeInput, 1},  {Key::S, &engine::Vehicle::brakeInput, 1},
                          {Key::Right, &engine::Vehicle::steerInput, 1}, {Key::A, &engine::Vehicle::steerInput, -1}};
    for (const auto& c : cases) {
        Input::Get().QueueKey(c.key, true);
        Step(10);
        // Multiplying by the sign lets one bound serve both directions: A steers towards -1, which
        // counts as +1 here. The inputs ramp, so ten frames need only bring them past 0.3, and
        // thirty without the key must bring them back to exactly 0.
        EXPECT_GT(vehicle->*c.field * c.sign, 0.3f) << static_cast<int>(c.key);
        Input::Get().QueueKey(c.key, false);
        Step(30);
        EXPECT_EQ(vehicle->*c.field, 0) << static_cast<int>(c.key);
    }
    Input::Get().QueueKey(Key::Space, true);
    // The handbrake is on or off and has no ramp, so a single frame is enough.
    Step();
    EXPECT_TRUE(vehicle->handbrakeInput);
}

TEST_F(DrivingInputTest, GamepadAxesOverrideTheKeys) {
    Input::Get().SetAxisOverride("Horizontal", -1);
    Input::Get().SetAxisOverride("Vertical", 1);
    Step(30);
    EXPECT_EQ(vehicle->steerInput, -1);
    EXPECT_EQ(vehicle->throttleInput, 1);
}

TEST_F(DrivingInputTest, NothingAppliesWhileTheBusCannotBeControlled) {
    vehicle->canControl = false;
    // A value set by hand shows that the input is left alone and not just cleared: the throttle
    // must still be 0.5 after ten frames, and the held brake key must add nothing.
    vehicle->throttleInput = 0.5f;
    Input::Get().QueueKey(Key::Down, true);
    Step(10);
    EXPECT_EQ(vehicle->throttleInput, 0.5f);
    EXPECT_EQ(vehicle->brakeInput, 0);
}

TEST_F(DrivingInputTest, TouchButtonsRampAtTheButtonSensitivityAndBack) {
    for (const float sensitivity : {2.0f, 5.0f}) {
        VehicleSettings::Get().uiButtonSensitivity = sensitivity;
        // Six frames keep the ramp short of its end, where the value is still sensitivity times
        // the time held: 12 frame times at a sensitivity of 2, and 30 at 5.
        constexpr int kFrames = 6;
        Touch(kThrottleAt, TouchPhase::Began);
        Step(kFrames);
        const float expected = sensitivity * kFrames * static_cast<float>(testing_support::kFrame);
        EXPECT_NEAR(input->throttleButton->value(), expected, 1e-3f) << sensitivity;
        EXPECT_GT(vehicle->throttleInput, 0);
        Touch(kThrottleAt, TouchPhase::Ended);
        // The button must be back at 0 before the next sensitivity is tried, or that ramp would
        // start from a leftover value.
        Step(60);
        EXPECT_EQ(input->throttleButton->value(), 0);
    }
}

TEST_F(DrivingInputTest, PressedButtonFromThePointerSteersLeft) {
    // No touch is queued here; the press comes through the UI's pointer events, and the button
    // must ramp to full left all the same.
    engine::EventSystem events;
    events.PointerDown(kLeftAt);
    Step(60);
    EXPECT_EQ(vehicle->steerInput, -1);
    events.PointerUp(kLeftAt);
    Step(60);
    EXPECT_EQ(vehicle->steerInput, 0);
}

TEST_F(DrivingInputTest, SteeringWheelTurnsByDragAndSpringsBack) {
    VehicleSettings::Get().mobileControlType = MobileControlType::SteeringWheel;
    auto& wheel = AddControl<engine::SteeringWheelControl>("SteeringWheel", {});
    input->steeringWheel = &wheel;
    // The drag is measured around the wheel's centre. It starts 40 straight above and ends 40 to
    // the right, which is 90 degrees clockwise, and clockwise steers right.
    Touch(kCentre + Vector2{0, 40}, TouchPhase::Began);
    Step();
    Touch(kCentre + Vector2{40, 0}, TouchPhase::Moved);  // a quarter turn clockwise
    Step(2);
    EXPECT_NEAR(wheel.angle(), 90, 1e-3f);
    EXPECT_GT(vehicle->steerInput, 0);
    Touch(kCentre + Vector2{40, 0}, TouchPhase::Ended);
    Step(60);
    EXPECT_EQ(wheel.angle(), 0);
    EXPECT_EQ(vehicle->steerInput, 0);
}

// Steering with the keys turns the drawn wheel as far as the bus is steered,
// without the wheel's own value steering a second time.
TEST_F(DrivingInputTest, TheDrawnWheelTurnsWithTheKeys) {
    VehicleSettings::Get().mobileControlType = MobileControlType::SteeringWheel;
    auto& wheel = AddControl<engine::SteeringWheelControl>("SteeringWheel", {});
    // The wheel has to be handed to the input as well as chosen in the settings.
    input->steeringWheel = &wheel;
    for (const auto& [key, sign] : {std::pair{engine::Key::Right, 1.0f}, std::pair{engine::Key::Left, -1.0f}}) {
        Input::Get().QueueKey(key, true);
        Step(60);
        EXPECT_NEAR(vehicle->steerInput, sign, 1e-4f);
        EXPECT_NEAR(wheel.angle(), sign * wheel.maxAngle, 1e-2f);
        // A clockwise turn is negative about z, so steering right by the full angle shows as a
        // rotation of -maxAngle, although angle() reports it as positive.
        EXPECT_NEAR(engine::Quaternion::Angle(wheel.transform().localRotation(),
                                              engine::Quaternion::Euler(0, 0, -sign * wheel.maxAngle)),
                    0, 0.1f);
        EXPECT_EQ(wheel.value(), 0) << "the keys' steering is not the wheel's";
        Input::Get().QueueKey(key, false);
        Step(60);
        EXPECT_NEAR(wheel.angle(), 0, 1e-4f);
    }
}

TEST_F(DrivingInputTest, JoystickGivesSteerAndPedalWithinItsRadius) {
    VehicleSettings::Get().mobileControlType = MobileControlType::Joystick;
    auto& stick = AddControl<engine::JoystickControl>("Joystick", {});
    input->joystick = &stick;
    Touch(kCentre, TouchPhase::Began);
    Step();
    // Three radii to the right is far outside the stick's circle, so the value must be held at 1
    // and not come out as 3.
    Touch(kCentre + Vector2{stick.radius * 3, 0}, TouchPhase::Moved);
    Step(2);
    EXPECT_NEAR(stick.value().x, 1, 1e-4f);
    EXPECT_NEAR(vehicle->steerInput, 1, 1e-4f);
    // Half a radius straight down gives y -0.5. The negative half of that axis is the brake, which
    // gets the size without the sign: 0.5.
    Touch(kCentre + Vector2{0, -stick.radius / 2}, TouchPhase::Moved);
    Step(2);
    EXPECT_NEAR(stick.value().y, -0.5f, 1e-4f);
    EXPECT_NEAR(vehicle->brakeInput, 0.5f, 1e-4f);
}

TEST_F(DrivingInputTest, TiltFollowsThePointerAcrossTheCanvas) {
    VehicleSettings::Get().mobileControlType = MobileControlType::Tilt;
    // Steering is measured from the middle of the canvas and reaches 1 at its edge, so three
    // quarters of the width gives (0.75 - 0.5) * 2 = 0.5.
    Input::Get().QueueTouch(Input::kMouseFinger, {input->tiltCanvasWidth * 0.75f, 600}, TouchPhase::Began);
    Step(2);
    EXPECT_NEAR(vehicle->steerInput, 0.5f, 1e-4f);
}

// The throttle sits on the right of the canvas; holding it must not steer right.
TEST_F(DrivingInputTest, AThumbOnThePedalDoesNotTilt) {
    VehicleSettings::Get().mobileControlType = MobileControlType::Tilt;
    Input::Get().QueueTouch(kFinger, kThrottleAt, TouchPhase::Began);
    Step(2);
    EXPECT_FLOAT_EQ(vehicle->steerInput, 0);
    EXPECT_GT(vehicle->throttleInput, 0);
    // The thumb is still down on the throttle. The new finger at a quarter of the width gives
    // (0.25 - 0.5) * 2 = -0.5, so the steering must come from it alone and not from a mix of both.
    Input::Get().QueueTouch(Input::kMouseFinger, {input->tiltCanvasWidth * 0.25f, 600}, TouchPhase::Began);
    Step(2);
    EXPECT_NEAR(vehicle->steerInput, -0.5f, 1e-4f) << "a second finger off the pedals tilts";
}

}  // namespace
