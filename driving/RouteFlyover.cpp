/*
 * Carries its object along the waypoints at a fixed height and an even pace, looking at a point
 * further along the route. LateUpdate turns elapsed time into a distance, At turns distances into
 * points, and once the time is up the animstop on the same object is told to end.
 */
#include "driving/RouteFlyover.h"

#include <algorithm>
#include <cmath>

#include "driving/LaneMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "utilities/animstop.h"

namespace driving {

float RouteFlyover::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < waypoints.size(); ++i)
        length += engine::Vector3::Distance(waypoints[i - 1], waypoints[i]);
    return length;
}

engine::Vector3 RouteFlyover::At(float distance) const {
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const float step = engine::Vector3::Distance(waypoints[i - 1], waypoints[i]);
        // Waypoints on the same spot are passed over, which avoids dividing by zero.
        if (distance <= step && step > 0) return engine::Vector3::Lerp(waypoints[i - 1], waypoints[i], distance / step);
        distance -= step;
    }
    return waypoints.empty() ? engine::Vector3{} : waypoints.back();
}

void RouteFlyover::LateUpdate() {
    elapsed_ += engine::Time::Get().deltaTime();
    const float length = Length();
    const float travelled = length * std::min(1.0f, elapsed_ / seconds);
    const engine::Vector3 ground = At(travelled);
    const engine::Vector3 ahead = At(std::min(length, travelled + kLookAhead));
    const engine::Vector3 eye = ground + engine::Vector3{0, kHeight, 0};
    const engine::Vector3 look = ahead - eye;
    const float flat = std::hypot(look.x, look.z);
    const float pitch = std::atan2(-look.y, flat) * LaneMath::kDegrees;
    // At the route's end the point ahead is the ground right below, so the pitch is 90 degrees and
    // there is no heading to compute; the present yaw is kept instead of jumping to 0.
    const float yaw = flat > 0 ? LaneMath::Heading(look) : transform().eulerAngles().y;
    transform().SetPosition(eye);
    transform().SetRotation(engine::Quaternion::Euler(pitch, yaw, 0));
    if (elapsed_ < seconds) return;
    if (auto* stop = gameObject().GetComponent<utilities::animstop>()) stop->endAnimation();
}

}  // namespace driving
