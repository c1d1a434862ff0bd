#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/GuideLines.h"
#include "engine/vehicle/VehicleSettings.h"
#include "shell/ControlScheme.h"
#include "tests/parking/ParkingFixture.h"

namespace {

using engine::MobileControlType;
using engine::VehicleSettings;

class ParkingHudTest : public parking_testing::ParkingFixture {
protected:
    void Tap(engine::Key key) {
        engine::Input::Get().QueueKey(key, true);
        Step();
        engine::Input::Get().QueueKey(key, false);
        Step();
    }
    std::string Gear() { return Find("GearIndicator").GetComponent<engine::Text>()->text; }
};

TEST_F(ParkingHudTest, EachSchemeShowsItsOwnControls) {
    struct Case {
        int control;
        const char* shown;
        std::vector<const char*> hidden;
    };
    using shell::ControlScheme;
    Play(0);
    for (const auto& c : {Case{ControlScheme::kSteeringWheel, "SteeringWheel", {"SteerButtons", "TiltHint", "Joystick"}},
                          Case{ControlScheme::kTouchButtons, "SteerButtons", {"SteeringWheel", "TiltHint", "Joystick"}},
                          Case{ControlScheme::kTilt, "TiltHint", {"SteeringWheel", "SteerButtons", "Joystick"}}}) {
        Manager().Control(c.control);
        Step();
        EXPECT_TRUE(Active(c.shown)) << c.control;
        EXPECT_TRUE(Active("Pedals")) << c.control;
        for (const char* hidden : c.hidden) EXPECT_FALSE(Active(hidden)) << c.control << " " << hidden;
    }
    VehicleSettings::Get().mobileControlType = MobileControlType::Joystick;
    Step();
    EXPECT_TRUE(Active("Joystick"));
    EXPECT_FALSE(Active("Pedals")) << "the stick is the pedal too";
}

// Q shifts down into reverse and E back up, as the hint says; the indicator follows.
TEST_F(ParkingHudTest, GearKeysShiftTheManualGearboxAndTheIndicatorShowsTheGear) {
    Play(0);
    StepSeconds(1);
    EXPECT_EQ(Gear(), "1");
    EXPECT_TRUE(Active("GearHint"));
    Tap(engine::Key::Q);
    EXPECT_EQ(Bus().direction(), -1);
    EXPECT_EQ(Gear(), "R");
    EXPECT_TRUE(Active("GearDown"));
    Tap(engine::Key::E);
    EXPECT_EQ(Bus().direction(), 1);
    Manager().change_gear_system(shell::ControlScheme::kAutomaticGear);
    Step();
    EXPECT_EQ(Gear(), "D");
    EXPECT_FALSE(Active("GearHint")) << "no shift buttons, no hint";
}

TEST_F(ParkingHudTest, TutorialsGoOnceThePlayerHasDoneIt) {
    Play(0);
    ASSERT_TRUE(Manager().RaceToturial->activeSelf());
    engine::Input::Get().QueueKey(engine::Key::Up, true);
    StepSeconds(2);
    engine::Input::Get().QueueKey(engine::Key::Up, false);
    EXPECT_FALSE(Manager().RaceToturial->activeSelf());

    Play(kTutorialLevel);
    ASSERT_TRUE(Manager().GearToturial->activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(Manager().GearToturial->activeSelf()) << "it waits for the player";
    ASSERT_TRUE(Press("GearUp"));
    Step();
    EXPECT_FALSE(Manager().GearToturial->activeSelf());
}

// The pause panel's switch hides the lines on the ground and the choice
// holds for the next level.
TEST_F(ParkingHudTest, GuideLinesSwitchOffOnThePausePanelAndStaySo) {
    Play(0);
    auto* guides = Bus().gameObject().GetComponentInChildren<engine::GuideLines>(true);
    ASSERT_NE(guides, nullptr);
    EXPECT_TRUE(guides->shown);
    EXPECT_EQ(Find("ToggleGuideLines/Caption").GetComponent<engine::Text>()->text, "Guides on");
    ASSERT_TRUE(Press("OnPause"));
    StepSeconds(0.5);
    ASSERT_TRUE(Press("ToggleGuideLines"));
    Step();
    EXPECT_FALSE(guides->shown);
    EXPECT_EQ(prefs.GetInt(parking::GamePlay_Manager::kGuideLinesKey, 1), 0);
    EXPECT_EQ(Find("ToggleGuideLines/Caption").GetComponent<engine::Text>()->text, "Guides off");
    Play(2);
    guides = Bus().gameObject().GetComponentInChildren<engine::GuideLines>(true);
    ASSERT_NE(guides, nullptr);
    EXPECT_FALSE(guides->shown);
    ASSERT_TRUE(Press("OnPause"));
    StepSeconds(0.5);
    ASSERT_TRUE(Press("ToggleGuideLines"));
    EXPECT_TRUE(guides->shown);
}

}  // namespace
