#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

// How much of a new frame's speed the glide's speed takes, so one jerky frame does not fling the list.
constexpr float kSpeedBlend = 0.6f;

}  // namespace

float ScrollRect::TravelLength() const { return std::sqrt(travel.x * travel.x + travel.y * travel.y); }

float ScrollRect::Along(Vector2 delta) const {
    const float length = TravelLength();
    return length > 0 ? (delta.x * travel.x + delta.y * travel.y) / length : 0;
}

bool ScrollRect::Move(float pixels) {
    const float length = TravelLength();
    if (!scrollbar || length <= 0) return false;
    const float before = scrollbar->value();
    scrollbar->SetValue(before + pixels / length);
    return scrollbar->value() != before;
}

void ScrollRect::BeginDrag(Vector2 canvasPoint) {
    dragging_ = true;
    last_ = canvasPoint;
    movedThisFrame_ = 0;
    speed_ = 0;
}

void ScrollRect::Drag(Vector2 canvasPoint) {
    if (!dragging_) return;
    const float pixels = Along(canvasPoint - last_);
    last_ = canvasPoint;
    movedThisFrame_ += pixels;
    Move(pixels);
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::Wheel(float notches) {
    speed_ = 0;
    // The wheel turned up shows the start of the list: for a list down the
    // screen the content moves down, for one across it moves right.
    const bool vertical = std::fabs(travel.y) >= std::fabs(travel.x);
    Move(Along(vertical ? Vector2{0, -notches * kWheelStep} : Vector2{notches * kWheelStep, 0}));
}

void ScrollRect::Update() {
    const float dt = Time::Get().unscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        speed_ += (movedThisFrame_ / dt - speed_) * kSpeedBlend;
        movedThisFrame_ = 0;
        return;
    }
    if (std::fabs(speed_) < kStopSpeed) {
        speed_ = 0;
        return;
    }
    if (!Move(speed_ * dt)) speed_ = 0;
    speed_ *= std::pow(1 - kDecayPerSecond, dt);
}

}  // namespace engine
