/*
 * Both callbacks share one spin step that turns speed and elapsed time into an angle: 90 degrees
 * per second over 0.02 s gives 1.8 degrees. With both flags set the two turns add up.
 */
#include "utilities/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace utilities {

void RotateObject::Update() {
    if (IsInUpdate) Spin(engine::Time::Get().deltaTime());
}

void RotateObject::FixedUpdate() {
    if (IsInFixedUpdate) Spin(engine::Time::Get().fixedDeltaTime());
}

void RotateObject::Spin(float seconds) {
    const float degrees = speed * seconds;
    if (Xaxis) transform().Rotate({degrees, 0, 0});
    if (Yaxis) transform().Rotate({0, degrees, 0});
    if (Zaxis) transform().Rotate({0, 0, degrees});
}

}  // namespace utilities
