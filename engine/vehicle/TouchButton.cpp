/*
 * Ramps an on-screen button's value up while it is pressed and down while it is not.
 */
#include "engine/vehicle/TouchButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {
namespace {

bool Down(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

}  // namespace

bool TouchButton::held() const {
    if (auto* button = gameObject().GetComponent<Button>(); button && button->pressed()) return true;
    auto* area = gameObject().GetComponent<RectTransform>();
    if (!area) return false;
    const Input& input = Input::Get();
    // Fingers are not captured: one that slides onto the rectangle counts as a press from then on.
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.GetTouch(i);
        if (Down(touch) && area->Contains(touch.position)) return true;
    }
    return false;
}

void TouchButton::Update() {
    const float step = VehicleSettings::Get().uiButtonSensitivity * Time::Get().deltaTime();
    // At a sensitivity of 4, a full press takes a quarter of a second; the clamp keeps the value
    // in 0..1.
    value_ = std::clamp(value_ + (held() ? step : -step), 0.0f, 1.0f);
}

}  // namespace engine
