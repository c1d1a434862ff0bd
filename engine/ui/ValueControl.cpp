/*
 * Stores a control's clamped value, tells listeners about changes and converts a pointer position
 * into a fraction of the control's rectangle.
 */
#include "engine/ui/ValueControl.h"

#include <algorithm>

#include "engine/core/Clamp01.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ValueControl::SetValue(float value) {
    const float clamped = Clamp01(value);
    // Compared after clamping: at 1, setting 1.5 changes nothing and no listener runs.
    if (clamped == value_) return;
    // Stored before the call, so a listener reading value() sees the new one.
    value_ = clamped;
    onValueChanged_.Invoke(value_);
}

void ValueControl::SetValueWithoutNotify(float value) { value_ = Clamp01(value); }

float ValueControl::FractionAlong(Vector2 canvasPoint, bool horizontal) const {
    auto* layout = gameObject().GetComponent<RectTransform>();
    if (!layout) return value_;
    const Rect area = layout->rect();
    const float extent = horizontal ? area.width : area.height;
    // Without a length to divide by, the value stays as it is. Otherwise, x = 150 on an area
    // starting at 100 and 200 wide gives 0.25.
    if (extent <= 0) return value_;
    const float offset = horizontal ? canvasPoint.x - area.x : canvasPoint.y - area.y;
    return std::clamp(offset / extent, 0.0f, 1.0f);
}

}  // namespace engine
