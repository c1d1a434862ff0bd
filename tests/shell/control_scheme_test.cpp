/*
 * Checks how ControlScheme turns a selector index into vehicle settings, saved preferences and
 * button sprites. The fixture fills one ControlSelectors with fresh images, and each test calls a
 * static ControlScheme method and reads back three places: the selectors, the shared
 * VehicleSettings and PrefsStore. Applying a choice changes the vehicle, marking one only repaints
 * the menu images and saves the index, and cycling changes the vehicle without saving a control
 * index.
 */
#include <gtest/gtest.h>

#include "engine/core/PrefsStore.h"
#include "engine/vehicle/VehicleSettings.h"
#include "shell/ControlScheme.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::MobileControlType;
using shell::ControlScheme;

// One owner's selectors, as a gameplay scene has them (the menu lacks the
// in-level images and shift buttons).
class ControlSchemeTest : public testing_support::EngineFixture {
protected:
    shell::ControlSelectors s;
    engine::VehicleSettings& vehicle = engine::VehicleSettings::Get();
    engine::PrefsStore& prefs = engine::PrefsStore::Get();

    // The table tests call this again for each case, so it must leave every selector pointing at a
    // new object with its starting look.
    void SetUp() override {
        s.selectedSprite = "sel";
        s.deSelectedSprite = "desel";
        s.not_selected = "gp-off";
        s._selected = "gp-on";
        s.steeringImage = &Image("steeringImage");
        s.ButtonImage = &Image("ButtonImage");
        s.manual_gear = &Image("manual_gear");
        s.auto_gear = &Image("auto_gear");
        s.steer_img_gp = &Image("steer_img_gp");
        s.button_img_gp = &Image("button_img_gp");
        s.GearUp = &Create("GearUp");
        s.GearDown = &Create("GearDown");
    }
    engine::Image& Image(const std::string& name) {
        auto& image = Create(name).AddComponent<engine::Image>();
        // A starting sprite that is none of the four selector sprites, so a test can tell an image
        // left alone from one painted as not selected.
        image.sprite = "scene";
        return image;
    }
};

TEST_F(ControlSchemeTest, GameplayControlMapping) {
    struct Case {
        int index;
        MobileControlType type;
        const char* button;
        const char* steering;
        const char* buttonGp;
        const char* steerGp;
    };
    // Index 1 changes the type but paints nothing, and index 7 is unknown: it changes neither type
    // nor sprites, yet its index is still saved.
    const Case cases[] = {
        {3, MobileControlType::TouchScreen, "sel", "desel", "gp-on", "gp-off"},
        {2, MobileControlType::SteeringWheel, "desel", "sel", "gp-off", "gp-on"},
        {1, MobileControlType::Tilt, "scene", "scene", "scene", "scene"},
        {7, MobileControlType::Joystick, "scene", "scene", "scene", "scene"},
    };
    for (const auto& c : cases) {
        // New images for each case; otherwise the sprites painted for index 3 would still show
        // when index 1 is expected to leave "scene".
        SetUp();
        // Joystick is a type that indexes 1 to 3 do not select, so each of them has to change it,
        // and index 7 has to leave it.
        vehicle.mobileControlType = MobileControlType::Joystick;
        ControlScheme::ApplyControl(s, c.index);
        EXPECT_EQ(vehicle.mobileControlType, c.type) << c.index;
        EXPECT_EQ(prefs.GetInt("Control"), c.index);
        EXPECT_EQ(s.ButtonImage->sprite, c.button) << c.index;
        EXPECT_EQ(s.steeringImage->sprite, c.steering) << c.index;
        EXPECT_EQ(s.button_img_gp->sprite, c.buttonGp) << c.index;
        EXPECT_EQ(s.steer_img_gp->sprite, c.steerGp) << c.index;
    }
}

TEST_F(ControlSchemeTest, MenuMarksButtonsWithoutTouchingTheVehicle) {
    // Index 3 would mean TouchScreen if applied, so Tilt surviving the call shows that marking
    // leaves the vehicle alone.
    vehicle.mobileControlType = MobileControlType::Tilt;
    ControlScheme::MarkControl(s, 3);
    EXPECT_EQ(s.ButtonImage->sprite, "sel");
    EXPECT_EQ(s.steeringImage->sprite, "desel");
    EXPECT_EQ(s.button_img_gp->sprite, "scene") << "the menu has no in-level buttons";
    EXPECT_EQ(vehicle.mobileControlType, MobileControlType::Tilt);
    ControlScheme::MarkControl(s, 1);
    EXPECT_EQ(prefs.GetInt("Control"), 1);
    // The "sel" is left over from the call with 3; marking 1 saves the index but does not clear
    // the earlier mark.
    EXPECT_EQ(s.ButtonImage->sprite, "sel") << "tilt marks neither button";
}

TEST_F(ControlSchemeTest, GearMapping) {
    struct Case {
        int index;
        bool automatic;
        bool gearUpShown;
        const char* autoSprite;
        const char* manualSprite;
    };
    // Only 2 selects automatic. Any other index here gives manual gear, but 5 leaves both sprites
    // as they were, while 0 is painted like 1.
    const Case cases[] = {
        {2, true, false, "sel", "desel"},
        {1, false, true, "desel", "sel"},
        {0, false, true, "desel", "sel"},
        {5, false, true, "scene", "scene"},
    };
    for (const auto& c : cases) {
        SetUp();
        ControlScheme::ApplyGear(s, c.index);
        EXPECT_EQ(vehicle.automaticGear, c.automatic) << c.index;
        // Automatic reverse follows the automatic gear in both directions, so a switch to manual
        // must turn both off.
        EXPECT_EQ(vehicle.automaticReverse, c.automatic) << c.index;
        EXPECT_EQ(s.GearUp->activeSelf(), c.gearUpShown) << c.index;
        // GearDown is hidden in manual gear too, where only GearUp is shown.
        EXPECT_FALSE(s.GearDown->activeSelf()) << c.index;
        EXPECT_EQ(prefs.GetInt("gear"), c.index);
        EXPECT_EQ(s.auto_gear->sprite, c.autoSprite) << c.index;
        EXPECT_EQ(s.manual_gear->sprite, c.manualSprite) << c.index;
    }
}

TEST_F(ControlSchemeTest, MenuGearWithoutShiftButtons) {
    // The menu has no shift buttons, so ApplyGear has to accept empty references and still set the
    // gear and paint the sprite.
    s.GearUp.reset();
    s.GearDown.reset();
    ControlScheme::ApplyGear(s, 2);
    EXPECT_TRUE(vehicle.automaticGear);
    EXPECT_EQ(s.auto_gear->sprite, "sel");
}

TEST_F(ControlSchemeTest, CyclingThreeTimesComesBackAndJoystickStays) {
    vehicle.mobileControlType = MobileControlType::TouchScreen;
    // The cycle has three steps, TouchScreen to SteeringWheel to Tilt and back; Joystick is
    // outside it and stays put.
    const MobileControlType expected[] = {MobileControlType::SteeringWheel, MobileControlType::Tilt,
                                          MobileControlType::TouchScreen};
    for (const auto type : expected) {
        ControlScheme::CycleControlType();
        EXPECT_EQ(vehicle.mobileControlType, type);
    }
    vehicle.mobileControlType = MobileControlType::Joystick;
    ControlScheme::CycleControlType();
    EXPECT_EQ(vehicle.mobileControlType, MobileControlType::Joystick);
    // Cycling writes no "Control" entry, unlike applying or marking a choice, so the key must
    // still be absent after four calls.
    EXPECT_FALSE(prefs.HasKey("Control"));
}

}  // namespace
