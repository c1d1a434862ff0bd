/*
 * Turns a captured finger's movement around the control's centre into a clamped steering angle,
 * and runs that angle back to zero once the finger is gone. Each Update does one or the other,
 * then poses the drawn wheel from the finger's and the other steering together.
 */
#include "engine/vehicle/SteeringWheelControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// atan2 jumps between 180 and -180 degrees: a drag from 179 to -179 differs by -358, which becomes
// 2, so the wheel doesn't whip round.
float WrapSigned(float degrees) {
    if (degrees > kHalfTurn) return degrees - kFullTurn;
    if (degrees < -kHalfTurn) return degrees + kFullTurn;
    return degrees;
}

}  // namespace

void SteeringWheelControl::Update() {
    auto* area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    const auto pointer = capture_.Track(*area);
    if (pointer)
        Turn(*pointer);
    else
        Return();
    // Canvas angles run counter-clockwise; the drawn wheel turns with the steering.
    transform().SetLocalEulerAngles({0, 0, -angle()});
}

float SteeringWheelControl::angle() const { return std::clamp(angle_ + otherSteer_ * maxAngle, -maxAngle, maxAngle); }

void SteeringWheelControl::OnDisable() {
    tracking_ = false;
    angle_ = 0;
    otherSteer_ = 0;
}

void SteeringWheelControl::Turn(Vector2 pointer) {
    const Vector2 centre = gameObject().GetComponent<RectTransform>()->center();
    const Vector2 arm = pointer - centre;
    const float pointerAngle = std::atan2(arm.y, arm.x) * kRadToDeg;
    // The first frame of a grip only records the pointer's angle, so the wheel turns by the drag
    // and doesn't jump to the finger.
    if (tracking_) angle_ = std::clamp(angle_ - WrapSigned(pointerAngle - lastPointerAngle_), -maxAngle, maxAngle);
    lastPointerAngle_ = pointerAngle;
    tracking_ = true;
}

void SteeringWheelControl::Return() {
    tracking_ = false;
    const float step = returnSpeed * Time::Get().deltaTime();
    angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
}

}  // namespace engine
