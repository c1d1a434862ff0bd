/*
 * Copies the vehicle settings onto the selector images by swapping their sprites. It marks on
 * enabling, so a reopened panel is right at once, and again on each update, so no one who changes
 * a setting has to notify it.
 */
#include "shell/PauseSelectorMarks.h"

#include "engine/vehicle/VehicleSettings.h"
#include "shell/UiTheme.h"

namespace shell {
namespace {

void Mark(const engine::Ref<engine::Image>& image, bool selected) {
    if (image) image->sprite = selected ? UiTheme::Sprite::kSelected : UiTheme::Sprite::kDeselected;
}

}  // namespace

void PauseSelectorMarks::OnEnable() { MarkAll(); }

void PauseSelectorMarks::Update() { MarkAll(); }

void PauseSelectorMarks::MarkAll() {
    const auto& settings = engine::VehicleSettings::Get();
    using engine::MobileControlType;
    Mark(wheel, settings.mobileControlType == MobileControlType::SteeringWheel);
    Mark(buttons, settings.mobileControlType == MobileControlType::TouchScreen);
    Mark(tilt, settings.mobileControlType == MobileControlType::Tilt);
    // Both gear marks come from one flag, so they cannot agree.
    Mark(manual, !settings.automaticGear);
    Mark(automatic, settings.automaticGear);
}

}  // namespace shell
