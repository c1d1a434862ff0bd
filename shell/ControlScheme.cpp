/*
 * Turns a stored control or gear number into vehicle settings, saved preferences and button
 * sprites. ApplyControl sets the vehicle and the in-level buttons, then hands over to MarkControl
 * for saving and the menu buttons; the menu can call MarkControl alone. ApplyGear does its whole
 * job in one pass.
 */
#include "shell/ControlScheme.h"

#include "engine/core/PrefsStore.h"
#include "engine/vehicle/VehicleSettings.h"

namespace shell {
namespace {

constexpr const char* kControlKey = "Control";
constexpr const char* kGearKey = "gear";
// A second number for manual gear, accepted when the sprites are marked.
constexpr int kManualGearAlias = 0;

}  // namespace

void ControlScheme::Mark(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    // An owner may leave selectors empty, as the menu does with the in-level ones; those are
    // skipped.
    if (image) image->sprite = sprite;
}

void ControlScheme::MarkControl(ControlSelectors& s, int index) {
    // Saved before the index is looked at, so tilt and unknown values are stored too, while both
    // button sprites stay as they were.
    engine::PrefsStore::Get().SetInt(kControlKey, index);
    if (index == kTouchButtons) {
        Mark(s.ButtonImage, s.selectedSprite);
        Mark(s.steeringImage, s.deSelectedSprite);
    } else if (index == kSteeringWheel) {
        Mark(s.steeringImage, s.selectedSprite);
        Mark(s.ButtonImage, s.deSelectedSprite);
    }
}

void ControlScheme::ApplyControl(ControlSelectors& s, int index) {
    auto& vehicle = engine::VehicleSettings::Get();
    if (index == kTouchButtons) {
        vehicle.mobileControlType = engine::MobileControlType::TouchScreen;
        Mark(s.steer_img_gp, s.not_selected);
        Mark(s.button_img_gp, s._selected);
    } else if (index == kSteeringWheel) {
        vehicle.mobileControlType = engine::MobileControlType::SteeringWheel;
        Mark(s.steer_img_gp, s._selected);
        Mark(s.button_img_gp, s.not_selected);
    } else if (index == kTilt) {
        // Tilt has no button of its own among the selectors, so no sprite changes.
        vehicle.mobileControlType = engine::MobileControlType::Tilt;
    }
    MarkControl(s, index);
}

void ControlScheme::ApplyGear(ControlSelectors& s, int index) {
    auto& vehicle = engine::VehicleSettings::Get();
    // Only 2 counts as automatic; any other index turns automatic gear and reverse off, even one
    // that marks no sprite below.
    const bool automatic = index == kAutomaticGear;
    vehicle.automaticGear = automatic;
    vehicle.automaticReverse = automatic;
    if (s.GearUp) s.GearUp->SetActive(!automatic);
    if (s.GearDown) s.GearDown->SetActive(false);
    engine::PrefsStore::Get().SetInt(kGearKey, index);
    if (automatic) {
        Mark(s.auto_gear, s.selectedSprite);
        Mark(s.manual_gear, s.deSelectedSprite);
    } else if (index == kManualGear || index == kManualGearAlias) {
        Mark(s.manual_gear, s.selectedSprite);
        Mark(s.auto_gear, s.deSelectedSprite);
    }
}

// Changes only the live vehicle setting: nothing is saved and no sprite is marked.
void ControlScheme::CycleControlType() {
    auto& vehicle = engine::VehicleSettings::Get();
    using engine::MobileControlType;
    switch (vehicle.mobileControlType) {
        case MobileControlType::TouchScreen: vehicle.mobileControlType = MobileControlType::SteeringWheel; return;
        case MobileControlType::SteeringWheel: vehicle.mobileControlType = MobileControlType::Tilt; return;
        case MobileControlType::Tilt: vehicle.mobileControlType = MobileControlType::TouchScreen; return;
        case MobileControlType::Joystick: return;
    }
}

}  // namespace shell
