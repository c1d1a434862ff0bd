#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control holding a value in 0..1 that the pointer drags (Slider,
// Scrollbar). Values are clamped; listeners hear only real changes.
class ValueControl : public Component {
public:
    bool interactable = true;

    // Called with the new value, in the order they were added.
    void AddListener(std::function<void(float)> listener) { onValueChanged_.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onValueChanged_.RemoveAllListeners(); }

    float value() const { return value_; }
    // Clamps, then calls the listeners with the new value if it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    // The value a drag to this canvas point sets.
    virtual float ValueAt(Vector2 canvasPoint) const = 0;

protected:
    // Fraction of the object's rectangle along x (horizontal) or y, clamped.
    float FractionAlong(Vector2 canvasPoint, bool horizontal) const;

private:
    UiEvent<float> onValueChanged_;
    float value_ = 0;
};

}  // namespace engine
