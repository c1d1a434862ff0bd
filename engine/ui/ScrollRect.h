#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ValueControl.h"

namespace engine {

// A scroll view the pointer drags by its content: a press anywhere over the
// view that moves further than kDragThreshold becomes a drag (the control it
// started on is not pressed), the content follows the finger, and on release
// it glides on and slows to a stop. The mouse wheel moves it kWheelStep a
// notch. The view holds no position of its own: it moves `scrollbar`'s
// value, and the content follows the scroll bar as it always does.
// `travel` is how far the content moves, in canvas pixels, as the value
// goes from 0 to 1 (zero when everything fits: nothing scrolls).
class ScrollRect : public Component {
public:
    static constexpr float kDragThreshold = 10;  // canvas pixels
    static constexpr float kWheelStep = 90;      // canvas pixels a notch
    // The glide loses this share of its speed each second, and ends below kStopSpeed.
    static constexpr float kDecayPerSecond = 0.95f;
    static constexpr float kStopSpeed = 20;  // canvas pixels a second

    Ref<ValueControl> scrollbar;
    Vector2 travel;

    void BeginDrag(Vector2 canvasPoint);
    void Drag(Vector2 canvasPoint);
    void EndDrag();
    // Ends a glide where it is.
    void Stop() { speed_ = 0; }
    // Notches away from the player (a wheel turned up) show what lies before.
    void Wheel(float notches);
    bool dragging() const { return dragging_; }

    void Update() override;

private:
    // Moves the content by `pixels` along the travel; false once it meets an end.
    bool Move(float pixels);
    float Along(Vector2 delta) const;
    float TravelLength() const;

    bool dragging_ = false;
    Vector2 last_;
    float movedThisFrame_ = 0;
    float speed_ = 0;  // content pixels a second, along the travel
};

}  // namespace engine
