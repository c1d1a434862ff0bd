/*
 * Keeps a control's value within 0..1 and converts a pointer position into such a value.
 */
#include "engine/ui/ValueControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ValueControl::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so dragging on past the end does not notify again.
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged_.Invoke(value_);
}

void ValueControl::SetValueWithoutNotify(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

float ValueControl::FractionAlong(Vector2 canvasPoint, bool horizontal) const {
    auto* layout = gameObject().GetComponent<RectTransform>();
    if (!layout) return value_;
    const Rect area = layout->rect();
    const float extent = horizontal ? area.width : area.height;
    // Without a usable extent the current value is returned, which makes the drag a no-op and
    // avoids dividing by zero.
    if (extent <= 0) return value_;
    const float offset = horizontal ? canvasPoint.x - area.x : canvasPoint.y - area.y;
    return std::clamp(offset / extent, 0.0f, 1.0f);
}

}  // namespace engine
