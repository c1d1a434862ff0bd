/*
 * Carries a transform along its waypoints, spending each frame's distance on one or more segments.
 * StartMove sets the first target, Update calls Travel until the distance is used up, and Arrive
 * ends the move. While moving_ is set, target_ indexes `points`, so the list must not shrink
 * during a move.
 */
#include "engine/anim/PathMover.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr const char* kTag = "PathMover";
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Below this horizontal length a segment gives no heading to face.
constexpr float kMinimumHeading = 1e-5f;

}  // namespace

void PathMover::StartMove() {
    finished_ = false;
    paused_ = false;
    moving_ = false;
    if (points.empty()) {
        Log::Tagged(kTag, "StartMove with no points");
        return;
    }
    const int last = static_cast<int>(points.size()) - 1;
    if (startIndex < 0 || startIndex > last) {
        Log::Tagged(kTag, "startIndex " + std::to_string(startIndex) + " outside 0.." + std::to_string(last));
        startIndex = std::clamp(startIndex, 0, last);
    }
    current_ = startIndex;
    transform().SetPosition(points[current_]);
    target_ = NextIndex(current_);
    // Starting on the last point without looping finishes at once, so onFinished runs inside
    // StartMove.
    if (target_ < 0) {
        Arrive();
        return;
    }
    moving_ = true;
    Face(points[target_] - points[current_]);
}

void PathMover::Stop() {
    moving_ = false;
    paused_ = false;
}

void PathMover::Update() {
    if (!moving()) return;
    float distance = speed * Time::Get().deltaTime();
    // A lap of zero-length segments must not spin forever.
    const std::size_t maxHops = points.size() + 1;
    // Leftover distance goes into the next segment: with 2.5 m to spend and the goal 1 m away, 1.5
    // m carries on past the corner.
    for (std::size_t hops = 0; moving_ && distance > 0 && hops < maxHops; ++hops) distance = Travel(distance);
}

int PathMover::NextIndex(int index) const {
    const int count = static_cast<int>(points.size());
    if (index + 1 < count) return index + 1;
    return loop && count > 1 ? 0 : -1;
}

float PathMover::Travel(float distance) {
    Transform& t = transform();
    const Vector3 goal = points[target_];
    const Vector3 toGoal = goal - t.position();
    const float remaining = toGoal.Length();
    // Being strict, this also keeps a zero `remaining` out of the division.
    if (distance < remaining) {
        t.SetPosition(t.position() + toGoal * (distance / remaining));
        return 0;
    }
    t.SetPosition(goal);
    current_ = target_;
    target_ = NextIndex(current_);
    if (target_ < 0) {
        Arrive();
        return 0;
    }
    Face(points[target_] - goal);
    return distance - remaining;
}

void PathMover::Arrive() {
    moving_ = false;
    finished_ = true;
    // Called last, with the state already settled, so the callback may call StartMove again.
    if (onFinished) onFinished();
}

void PathMover::Face(Vector3 direction) {
    if (std::hypot(direction.x, direction.z) < kMinimumHeading) return;
    // Yaw 0 faces +z and +x gives 90 degrees, hence x before z.
    transform().SetRotation(Quaternion::Euler(0, std::atan2(direction.x, direction.z) * kRadToDeg, 0));
}

}  // namespace engine
