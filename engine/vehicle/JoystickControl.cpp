/*
 * Turns the captured finger's offset from the rectangle's centre into a stick value, or zero when
 * there is no finger.
 */
#include "engine/vehicle/JoystickControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void JoystickControl::Update() {
    auto* area = gameObject().GetComponent<RectTransform>();
    const auto pointer = area ? capture_.Track(*area) : std::nullopt;
    if (!pointer || radius <= 0) {
        value_ = {};
        return;
    }
    const Vector2 offset = *pointer - area->center();
    const float reach = offset.Length();
    // With radius 80, an offset of (160, 0) becomes (80, 0), then a value of (1, 0).
    const Vector2 knob = reach > radius ? offset * (radius / reach) : offset;
    value_ = knob * (1 / radius);
}

}  // namespace engine
